/*
 * Adds a severity prefix to each line, echoes it to stderr unless that is switched off, and queues
 * it until TakeLines empties the queue. One mutex guards queue and echo flag, so lines logged by
 * several threads do not mix.
 */
#include "core/log.h"

#include <cstdio>
#include <mutex>

namespace {
struct LogState {
    std::mutex mutex;  // SDK stand-ins may log from a worker thread
    std::vector<std::string> pending;
    bool echo = true;
};
// Built on first use, so static initialisers in other source files can log before this file's own
// statics are set up.
LogState& Logs() {
    static LogState state;
    return state;
}
void Write(std::string_view prefix, std::string_view line) {
    LogState& s = Logs();
    std::lock_guard lock(s.mutex);
    std::string text(prefix);
    text += line;
    if (s.echo) {
        std::fwrite(text.data(), 1, text.size(), stderr);
        std::fputc('\n', stderr);
    }
    // A run that nobody queries must not grow without bound.
    if (s.pending.size() >= 100000) s.pending.erase(s.pending.begin(), s.pending.begin() + 50000);
    s.pending.push_back(std::move(text));
}
}  // namespace

void Debug::Log(std::string_view line) {
    Write("", line);
}
void Debug::LogWarning(std::string_view line) {
    Write("warning: ", line);
}
void Debug::LogError(std::string_view line) {
    Write("error: ", line);
}

std::vector<std::string> Debug::TakeLines() {
    LogState& s = Logs();
    std::lock_guard lock(s.mutex);
    std::vector<std::string> out;
    // The swap leaves the queue empty while the lock is held, so no line is handed out twice.
    out.swap(s.pending);
    return out;
}

void Debug::SetEcho(bool echo) {
    LogState& s = Logs();
    std::lock_guard lock(s.mutex);
    s.echo = echo;
}
