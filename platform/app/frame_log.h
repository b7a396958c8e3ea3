#pragma once
// The window's frame log (--frame-log FILE): one line per presented frame, "T BUILD PRESENT" — the
// milliseconds since the window opened when the frame was shown, what building the frame cost (the
// engine's frame and the drawing, with those of the frames before it that showed nothing;
// the waits between frames left out) and what showing it cost, in milliseconds. The gaps
// between the T of successive lines are the frame rate a player sees.
#include <cstdio>
#include <string>

class FrameLog {
  public:
    FrameLog() = default;
    ~FrameLog();
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;

    // Creates (or empties) the file. False with the reason when it cannot be written.
    bool Open(const std::string& path, std::string& error);
    bool open() const { return file_ != nullptr; }
    void Add(double sinceStartMs, double buildMs, double presentMs);
    // Writes out what is buffered and closes the file. False with the reason when a write failed.
    bool Close(std::string& error);

  private:
    std::FILE* file_ = nullptr;
    std::string path_;
};
