#pragma once
// Plays a scenario script, written out to a fresh temporary folder, in the real game headless with a
// fresh data folder and the given seed, and returns the lines it printed on standard output (its
// standard error, the echoed log, is left out). `tag` names the temporary folder.
#include <string>
#include <vector>

std::vector<std::string> PlayHeadless(const std::string& game, const std::string& script, int seed,
                                      const std::string& tag);
