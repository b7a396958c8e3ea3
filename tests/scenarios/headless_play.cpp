/*
 * Runs the game as a child process through the shell and collects its standard output line by
 * line. A call makes one temporary folder, plays its scripts there in turn against the same data
 * subfolder, and deletes the folder after the last run, so saved data passes between the runs of
 * one call.
 */
#include "headless_play.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {
std::vector<std::string> Run(const std::string& game, const std::filesystem::path& dir,
                             const std::string& script, int seed) {
    const auto file = dir / "play.scenario";
    // The unnamed stream closes at the end of this statement, so the script is on disk before the
    // game opens it.
    std::ofstream(file) << script;
    const std::string command = "'" + game + "' --headless --script '" + file.string() + "' --data-dir '" +
                                (dir / "data").string() + "' --seed " + std::to_string(seed) + " 2>/dev/null";
    std::vector<std::string> lines;
    if (FILE* out = popen(command.c_str(), "r")) {
        char buffer[8192];
        std::string line;
        while (fgets(buffer, sizeof buffer, out)) {
            line += buffer;
            // A line longer than the buffer arrives in pieces; they are joined until the newline
            // comes.
            if (line.back() != '\n') continue;
            line.pop_back();
            lines.push_back(line);
            line.clear();
        }
        pclose(out);
    }
    return lines;
}
}  // namespace

std::vector<std::vector<std::string>> PlayHeadlessRuns(const std::string& game,
                                                       const std::vector<std::string>& scripts, int seed,
                                                       const std::string& tag) {
    // The process id and seed keep test processes running side by side out of each other's
    // folders.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("bd_" + tag + "_" + std::to_string(getpid()) + "_" + std::to_string(seed));
    std::filesystem::create_directories(dir);
    std::vector<std::vector<std::string>> runs;
    for (const std::string& script : scripts) runs.push_back(Run(game, dir, script, seed));
    std::filesystem::remove_all(dir);
    return runs;
}

std::vector<std::string> PlayHeadless(const std::string& game, const std::string& script, int seed,
                                      const std::string& tag) {
    return PlayHeadlessRuns(game, {script}, seed, tag).front();
}
