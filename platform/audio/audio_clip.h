#pragma once
// A sound loaded from a file, shared by everything that plays it. The audio engine owns every clip
// and keeps it until AudioEngine::Shutdown; components hold plain pointers.
#include <string>
#include <utility>

class AudioClip {
  public:
    AudioClip(std::string name, std::string path, float length)
        : name_(std::move(name)), path_(std::move(path)), length_(length) {}

    // The file's base name without extension: "leftIcons" for ".../leftIcons.wav". This is the name
    // the scenario player's `sounds` query reports.
    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    // Duration in seconds.
    float length() const { return length_; }

  private:
    std::string name_;
    std::string path_;
    float length_;
};
