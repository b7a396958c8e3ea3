#pragma once
// The scenario player's finger: tap, touch, drag, pointer and type.
#include <functional>
#include <vector>

#include "app/scenario_player.h"

class GameObject;

// `count` finite numbers separated by spaces, else the line fails naming its `usage`.
std::vector<float> ScriptNumbers(const std::string& args, size_t count, const char* usage);

void AddInputCommands(ScenarioPlayer::CommandTable& commands, std::function<void(const Json&)> print,
                      std::function<GameObject*(const std::string&)> node);
