#pragma once
// One-line JSON text for the scenario player: floats with 7 significant digits, everything else as
// nlohmann writes it.
#include <string>

#include "core/reflection.h"

std::string JsonLine(const Json& value);
