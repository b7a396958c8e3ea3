#pragma once
// Plays scenario scripts, written out to a fresh temporary folder, in the real game headless with a
// fresh data folder and the given seed, and returns the lines each printed on standard output (its
// standard error, the echoed log, is left out). `tag` names the temporary folder.
#include <string>
#include <vector>

std::vector<std::string> PlayHeadless(const std::string& game, const std::string& script, int seed,
                                      const std::string& tag);
// One run of the game per script, in order, all on the same data folder: what a player keeps from one
// launch of the game to the next. The lines of each run, in the same order.
std::vector<std::vector<std::string>> PlayHeadlessRuns(const std::string& game,
                                                       const std::vector<std::string>& scripts, int seed,
                                                       const std::string& tag);
