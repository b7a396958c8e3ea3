// Two copies of the real game on one data folder: the second refuses to start, says why, and writes
// nothing, so the gems the first one earns are all there in the next run.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// The whole output (standard output and error) of a shell command, and its exit status.
std::string Output(const std::string& command, int& status) {
    std::string text;
    status = -1;
    if (FILE* out = popen((command + " 2>&1").c_str(), "r")) {
        char buffer[4096];
        while (size_t n = fread(buffer, 1, sizeof buffer, out)) text.append(buffer, n);
        const int raw = pclose(out);
        if (WIFEXITED(raw)) status = WEXITSTATUS(raw);
    }
    return text;
}

std::string Play(const fs::path& data, const fs::path& script, int& status) {
    return Output(
        "'" BD_GAME "' --headless --script '" + script.string() + "' --data-dir '" + data.string() + "'",
        status);
}

TEST(TwoCopies, ASecondCopyOnAFolderInUseRefusesToStartAndWritesNothing) {
    const fs::path dir = fs::temp_directory_path() / ("bd_two_copies_" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path data = dir / "data";

    // The first copy plays its script from a pipe: it keeps the folder until the pipe closes.
    int toFirst[2], fromFirst[2];
    ASSERT_EQ(pipe(toFirst), 0);
    ASSERT_EQ(pipe(fromFirst), 0);
    const pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        dup2(toFirst[0], 0);
        dup2(fromFirst[1], 1);
        if (FILE* quiet = std::freopen("/dev/null", "w", stderr)) (void)quiet;
        for (int fd : {toFirst[0], toFirst[1], fromFirst[0], fromFirst[1]}) close(fd);
        execl(BD_GAME, BD_GAME, "--headless", "--script", "-", "--data-dir", data.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(toFirst[0]);
    close(fromFirst[1]);
    FILE* firstOut = fdopen(fromFirst[0], "r");
    ASSERT_NE(firstOut, nullptr);
    const std::string earn = "prefs set-int GemsTotal 300\nprefs get GemsTotal\n";
    ASSERT_EQ(write(toFirst[1], earn.data(), earn.size()), static_cast<ssize_t>(earn.size()));
    char line[512] = {};
    ASSERT_NE(fgets(line, sizeof line, firstOut), nullptr);
    EXPECT_NE(std::string(line).find("300"), std::string::npos) << line;

    // The second copy, started while the first runs, would store its own balance over the first's.
    std::ofstream(dir / "second.scenario") << "prefs set-int GemsTotal 130\n";
    int status = 0;
    const std::string second = Play(data, dir / "second.scenario", status);
    EXPECT_NE(status, 0);
    EXPECT_NE(second.find("Another copy of the game is running on the data folder " + data.string()),
              std::string::npos)
        << second;

    const std::string more = "prefs set-int GemsTotal 330\n";
    ASSERT_EQ(write(toFirst[1], more.data(), more.size()), static_cast<ssize_t>(more.size()));
    close(toFirst[1]);
    int firstStatus = 0;
    ASSERT_EQ(waitpid(first, &firstStatus, 0), first);
    EXPECT_TRUE(WIFEXITED(firstStatus) && WEXITSTATUS(firstStatus) == 0) << firstStatus;
    fclose(firstOut);

    std::ofstream(dir / "next.scenario") << "prefs get GemsTotal\n";
    const std::string next = Play(data, dir / "next.scenario", status);
    EXPECT_EQ(status, 0) << next;
    EXPECT_NE(next.find("{\"key\": \"GemsTotal\", \"int\": 330}"), std::string::npos) << next;
    fs::remove_all(dir);
}

}  // namespace
