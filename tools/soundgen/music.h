#pragma once
// The looping music tracks: a tanpura drone, a tabla theka and a raga melody on a lead voice, all
// rendered over a whole number of bars and folded at the loop point so the track repeats seamlessly.
#include <cstdint>
#include <string>
#include <vector>

#include "signal.h"

enum class LeadVoice { Santoor, Sitar, Shehnai, Bansuri };

struct MusicStyle {
    double bpm = 90.0;
    int bars = 8;
    int beatsPerBar = 4;
    int tonicMidi = 62;                // Sa
    std::vector<int> raga{};           // semitones above Sa, ascending, within one octave
    int droneNote = 7;                 // the tanpura's first string: Pa (7), or Ma (5) for ragas without Pa
    std::vector<std::string> theka{};  // tabla, one pattern a bar (cycled); see TablaStroke for the bols
    std::string fill{};                // the last bar's pattern, leading back to the top
    LeadVoice lead = LeadVoice::Santoor;
    double busy = 0.4;  // melody: 0 calm .. 1 busy
    float leadGain = 0.5f;
    float droneGain = 0.35f;
    float tablaGain = 0.5f;
    uint32_t seed = 1;
};

// The track's length in seconds.
double LoopSeconds(const MusicStyle& style);

Signal Compose(int rate, const MusicStyle& style);
