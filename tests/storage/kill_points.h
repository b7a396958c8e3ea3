#pragma once
// Kills at every point between the writes of a change: RunKilledAt runs the change in a child process
// that is killed right after the `killAt`-th statement that changes the store's file (1 is the first;
// a commit counts). A test raises killAt until the change finishes, checking the store after each.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "storage/player_prefs.h"
#include "storage/prefs_file.h"

// How the child ended: killed at the point, finished before reaching it, or failed to run.
enum class Ending { Killed, Finished, Failed };

inline Ending RunKilledAt(const std::filesystem::path& dataDir, int killAt,
                          const std::function<void()>& change) {
    PlayerPrefs::Close();
    const pid_t child = fork();
    if (child < 0) return Ending::Failed;
    if (child == 0) {
        if (!PlayerPrefs::Open(dataDir)) _exit(3);
        int changes = 0;
        PrefsFile::SetAfterWriteHook([&] {
            if (++changes == killAt) raise(SIGKILL);
        });
        change();
        _exit(0);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) return Ending::Failed;
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return Ending::Killed;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Ending::Finished : Ending::Failed;
}
