#pragma once
// The scenario player's commands for the platform services the game reads: network reachability
// (`network on|off`) and the local date and time (`clock set TEXT`, `clock +SECONDS`).
//
// While a script runs, the clock the game reads moves on with the frames: it starts at the wall-clock
// time the script started, and `clock` sets or moves it; reachability starts as "on".
#include "app/scenario_player.h"

// Installs the script's clock and reachability, with no quit requested (undone by
// RestoreScenarioServices).
void StartScenarioServices();
void RestoreScenarioServices();

void AddServiceCommands(ScenarioPlayer::CommandTable& commands);
