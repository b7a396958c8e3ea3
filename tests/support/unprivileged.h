#pragma once
// Runs a check in a child process as a user whose file modes bind: the test's own user, or "nobody"
// (65534) when the test runs as root, who may read anything. The check's text comes back to the test.
//
//   const std::string error = AsUnprivileged([&] { std::string e; Install(folder, e); return e; });
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

inline std::string AsUnprivileged(const std::function<std::string()>& check) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return "(no pipe for the check)";
    const pid_t pid = fork();
    if (pid < 0) return "(no process for the check)";
    if (pid == 0) {
        close(pipeFds[0]);
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        const std::string text = check();
        const bool written = write(pipeFds[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
        _exit(written ? 0 : 4);
    }
    close(pipeFds[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "(the check failed to run)";
    return text;
}
