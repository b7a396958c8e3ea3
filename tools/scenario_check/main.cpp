// scenario_check GAME SCRIPT EXPECTED [GAME OPTIONS...]
//
// Runs the game's scenario player on SCRIPT with a fresh data folder and compares what it prints with
// EXPECTED: one JSON value per printed line, in order. An expected object matches an object that has
// at least its keys with matching values (so a check names only what it is about); numbers match
// within 1e-4 (absolute) or 1e-5 (relative); the text "*" matches anything. A line "# exit N" in
// EXPECTED sets the exit status to expect (0 otherwise); other lines starting with '#' are comments.
//
// A line "# restart" in SCRIPT ends one run of the game: the part after it is played by a new run on
// the same data folder, as a relaunch of the app would (what the store kept stays, everything else
// starts afresh). The outputs of the runs are compared as one, and a run that exits with an error
// ends the sequence.
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

namespace {
bool Matches(const Json& want, const Json& got, std::string& why, const std::string& where) {
    if (want.is_string() && want.get<std::string>() == "*") return true;
    if (want.is_number() && got.is_number()) {
        const double a = want.get<double>(), b = got.get<double>();
        if (std::fabs(a - b) <= 1e-4 || std::fabs(a - b) <= 1e-5 * std::max(std::fabs(a), std::fabs(b)))
            return true;
        why = where + ": expected " + want.dump() + ", got " + got.dump();
        return false;
    }
    if (want.is_object() && got.is_object()) {
        for (auto it = want.begin(); it != want.end(); ++it) {
            if (!got.contains(it.key())) {
                why = where + ": missing key \"" + it.key() + "\" in " + got.dump();
                return false;
            }
            if (!Matches(it.value(), got[it.key()], why, where + "." + it.key())) return false;
        }
        return true;
    }
    if (want.is_array() && got.is_array()) {
        if (want.size() != got.size()) {
            why = where + ": expected " + want.dump() + ", got " + got.dump();
            return false;
        }
        for (size_t i = 0; i < want.size(); ++i)
            if (!Matches(want[i], got[i], why, where + "[" + std::to_string(i) + "]")) return false;
        return true;
    }
    if (want == got) return true;
    why = where + ": expected " + want.dump() + ", got " + got.dump();
    return false;
}

// The parts of SCRIPT between "# restart" lines, each written to a file of its own under dir; a script
// without such a line is played as it stands.
std::vector<std::string> SplitRuns(const std::string& script, const std::filesystem::path& dir) {
    std::ifstream in(script);
    std::vector<std::string> parts(1);
    bool split = false;
    for (std::string line; std::getline(in, line);) {
        if (line == "# restart") {
            parts.emplace_back();
            split = true;
            continue;
        }
        parts.back() += line + "\n";
    }
    if (!split) return {script};
    std::vector<std::string> files;
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string file = (dir / ("run" + std::to_string(i) + ".scenario")).string();
        std::ofstream(file) << parts[i];
        files.push_back(file);
    }
    return files;
}

std::string RunGame(const std::string& game, const std::string& script, const std::string& dataDir,
                    const std::vector<std::string>& extra, int& status) {
    std::array<int, 2> out{};
    if (pipe(out.data()) != 0) {
        status = -1;
        return {};
    }
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        std::vector<std::string> args = {game, "--headless", "--script", script, "--data-dir", dataDir};
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(game.c_str(), argv.data());
        std::perror("exec");
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buf[4096];
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
    close(out[0]);
    int raw = 0;
    waitpid(pid, &raw, 0);
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    return text;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: scenario_check GAME SCRIPT EXPECTED [GAME OPTIONS...]\n";
        return 2;
    }
    std::ifstream expectedFile(argv[3]);
    if (!expectedFile) {
        std::cerr << "cannot read " << argv[3] << "\n";
        return 2;
    }
    std::vector<Json> expected;
    int wantStatus = 0;
    std::string line;
    for (int n = 1; std::getline(expectedFile, line); ++n) {
        if (line.rfind("# exit ", 0) == 0) {
            wantStatus = std::atoi(line.c_str() + 7);
            continue;
        }
        if (line.empty() || line[0] == '#') continue;
        try {
            expected.push_back(Json::parse(line));
        } catch (const std::exception& e) {
            std::cerr << argv[3] << ":" << n << ": not JSON: " << e.what() << "\n";
            return 2;
        }
    }

    const auto work = std::filesystem::temp_directory_path() / ("bd-scenario-" + std::to_string(getpid()));
    const auto dataDir = work / "data";
    std::filesystem::remove_all(work);
    std::filesystem::create_directories(work);
    int status = 0;
    const std::vector<std::string> extra(argv + 4, argv + argc);
    std::string output;
    for (const std::string& run : SplitRuns(argv[2], work)) {
        output += RunGame(argv[1], run, dataDir.string(), extra, status);
        if (status != 0) break;
    }
    std::filesystem::remove_all(work);

    std::vector<std::string> got;
    std::istringstream lines(output);
    while (std::getline(lines, line))
        if (!line.empty()) got.push_back(line);

    bool ok = true;
    for (size_t i = 0; i < std::max(expected.size(), got.size()); ++i) {
        std::string why;
        if (i >= got.size()) {
            std::cerr << "line " << i + 1 << ": missing, expected " << expected[i].dump() << "\n";
            ok = false;
            break;
        }
        if (i >= expected.size()) {
            std::cerr << "line " << i + 1 << ": unexpected output " << got[i] << "\n";
            ok = false;
            break;
        }
        Json value;
        try {
            value = Json::parse(got[i]);
        } catch (const std::exception&) {
            std::cerr << "line " << i + 1 << ": not JSON: " << got[i] << "\n";
            ok = false;
            break;
        }
        if (!Matches(expected[i], value, why, "line " + std::to_string(i + 1))) {
            std::cerr << why << "\n";
            ok = false;
        }
    }
    if (status != wantStatus) {
        std::cerr << "exit status " << status << ", expected " << wantStatus << "\n";
        ok = false;
    }
    if (!ok) std::cerr << "--- output of " << argv[2] << ":\n" << output;
    return ok ? 0 : 1;
}
