#pragma once
// Shows a frame on a node: its sprite renderer's sprite, or else its UI image's. Nothing for a null node.
#include "core/game_object.h"
#include "resources/sprite.h"

void ShowFrame(GameObject* node, Sprite* frame);
