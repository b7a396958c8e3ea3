/*
 * Turns typed text into numbers and seconds into whole frames, with nullopt for input out of
 * range.
 */
#include "app/play_length.h"

#include <charconv>
#include <cmath>

std::optional<double> FiniteNumber(std::string_view text) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "2.5s", "" and "inf" all fail here.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int> FramesFor(double seconds) {
    if (!(seconds >= 0 && seconds <= kMaxPlaySeconds)) return std::nullopt;  // NaN fails too
    // 0.01 s is 0.6 frames and gives 1; 0.008 s is 0.48 and gives 0.
    return static_cast<int>(std::lround(seconds * 60));
}
