/*
 * Renders each note separately and mixes it in at its start time, so ringing notes overlap instead
 * of cutting each other off.
 */
#include "sequencer.h"

Signal Sequence(int rate, double bpm, const std::vector<Note>& notes, const Instrument& play) {
    const double secondsPerBeat = 60.0 / bpm;
    Signal out(rate);
    for (const Note& note : notes) {
        out.Mix(play(note, note.beats * secondsPerBeat), note.beat * secondsPerBeat, note.velocity);
    }
    return out;
}
