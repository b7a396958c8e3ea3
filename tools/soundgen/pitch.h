#pragma once
// Pitches as MIDI note numbers (60 = middle C); fractional numbers bend between semitones.
#include <cmath>

inline double MidiToHz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}
