/*
 * Writes the log through a buffered C stream. Add reports no failure itself; Close gathers what
 * went wrong since Open.
 */
#include "app/frame_log.h"

#include <cerrno>
#include <cstring>

FrameLog::~FrameLog() {
    std::string ignored;
    Close(ignored);
}

bool FrameLog::Open(const std::string& path, std::string& error) {
    std::string ignored;
    Close(ignored);
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) {
        error = "cannot write the frame log " + path + ": " + std::strerror(errno);
        return false;
    }
    path_ = path;
    return true;
}

void FrameLog::Add(double sinceStartMs, double buildMs, double presentMs) {
    if (file_) std::fprintf(file_, "%.3f %.3f %.3f\n", sinceStartMs, buildMs, presentMs);
}

bool FrameLog::Close(std::string& error) {
    if (!file_) return true;
    // Read before fclose, which ends the stream. fclose also writes out the buffer, so a full disk
    // may show only there; both results count.
    const bool failed = std::ferror(file_) != 0;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (failed || !closed) {
        error = "the frame log " + path_ + " was not written whole";
        return false;
    }
    return true;
}
