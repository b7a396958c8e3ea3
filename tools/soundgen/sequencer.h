#pragma once
// A note sequencer: notes placed in beats at a tempo, each played by an instrument into one signal.
#include <functional>
#include <vector>

#include "signal.h"

struct Note {
    double beat;   // start, in beats from the track's start
    double beats;  // held length in beats
    double midi;   // pitch; unused by drum strokes
    float velocity = 1.0f;
    char stroke = 0;  // the bol of a tabla stroke (see TablaStroke), 0 for pitched notes
};

// Renders one note; `seconds` is the note's held length at the track's tempo.
using Instrument = std::function<Signal(const Note& note, double seconds)>;

Signal Sequence(int rate, double bpm, const std::vector<Note>& notes, const Instrument& play);
