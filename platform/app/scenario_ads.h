#pragma once
// The scenario player's ad and report commands: `ads FORMAT STATE`, `ads NETWORK FORMAT STATE`,
// `ads init SDK OUTCOME`, `ads close`, `ads finish`, `ads click`, `ads?` and `reports`.
#include <functional>

#include "app/scenario_player.h"

void AddAdCommands(ScenarioPlayer::CommandTable& commands, std::function<void(const Json&)> print);

// What `ads?` prints about the screen, whether the game's sound is paused, and the SDK calls since the
// last query (drains the call record).
Json DescribeAds();
