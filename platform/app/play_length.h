#pragma once
// Numbers typed on the command line and in scenario scripts, and the frames a length of play takes.
#include <optional>
#include <string_view>

// The longest play one run or one script line may ask for: a week of 60 frames a second.
constexpr double kMaxPlaySeconds = 7 * 24 * 60 * 60;
constexpr int kMaxFrames = static_cast<int>(kMaxPlaySeconds) * 60;
// What a length of play must be, for messages.
constexpr const char* kPlaySecondsRange = "a number of seconds from 0 to 604800 (a week)";
static_assert(kMaxPlaySeconds == 604800);

// The finite number `text` spells in full ("2.5", "1e3"), or nullopt.
std::optional<double> FiniteNumber(std::string_view text);

// round(seconds × 60) frames of 1/60 s, or nullopt when seconds is not a number from 0 to a week.
std::optional<int> FramesFor(double seconds);
