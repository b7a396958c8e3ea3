#pragma once
// The scenario player's finger: tap, touch, drag, pointer and type.
#include <functional>

#include "app/scenario_player.h"

class GameObject;

void AddInputCommands(ScenarioPlayer::CommandTable& commands, std::function<void(const Json&)> print,
                      std::function<GameObject*(const std::string&)> node);
