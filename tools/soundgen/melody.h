#pragma once
// A raga-flavoured melody: phrases that walk the raga's notes mostly by step, in the form A A' B A'',
// the answering phrases reusing the rhythm and contour of the first and each phrase ending on a
// resting note of the raga, the last on Sa so the loop comes home.
#include <cstdint>
#include <vector>

#include "sequencer.h"

struct MelodySpec {
    int bars = 8;
    int beatsPerBar = 4;
    int phraseBars = 2;
    int tonicMidi = 62;     // Sa
    std::vector<int> raga;  // semitones above Sa, ascending, within one octave
    double busy = 0.4;      // 0 calm (long notes) .. 1 busy (runs of quick notes)
    uint32_t seed = 1;
};

std::vector<Note> RagaMelody(const MelodySpec& recipe);

// The pitch of scale degree `degree` (0 = Sa, raga.size() = Sa an octave up, negatives below).
double RagaPitch(int tonicMidi, const std::vector<int>& raga, int degree);
