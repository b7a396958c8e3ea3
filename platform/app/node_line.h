#pragma once
// The scenario player's node line (`get PATH`).
#include <string>

#include "core/reflection.h"

class GameObject;

Json DescribeNode(GameObject* node, const std::string& path);
