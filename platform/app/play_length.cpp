/*
 * Turns text into finite numbers and seconds into frame counts, with nullopt for what does not
 * fit.
 */
#include "app/play_length.h"

#include <cmath>

#include "core/float_text.h"

std::optional<double> FiniteNumber(std::string_view text) {
    double value = 0;
    if (!FiniteDoubleFromText(text, value)) return std::nullopt;
    return value;
}

// 0.5 s gives 30 frames; 0.01 s gives 0.6, rounded to 1.
std::optional<int> FramesFor(double seconds) {
    if (!(seconds >= 0 && seconds <= kMaxPlaySeconds)) return std::nullopt;  // NaN fails too
    return static_cast<int>(std::lround(seconds * 60));
}
