#pragma once
// Amplitude shapes over a note's life.

// Attack, decay to the sustain level, hold while the gate is open, release after it closes.
struct Adsr {
    double attack = 0.005;
    double decay = 0.1;
    float sustain = 0.0f;
    double release = 0.05;

    // The level `t` seconds after the note starts, for a gate open `gateSeconds`.
    float At(double t, double gateSeconds) const;
    // How long the note sounds in all: gate plus release.
    double Length(double gateSeconds) const { return gateSeconds + release; }
};

// Exponential decay that halves every `halfLife` seconds: rings of bells, plucks and drums.
float Decay(double t, double halfLife);
