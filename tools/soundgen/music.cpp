/*
 * Compose turns a style into one loop. Drone, tabla and melody are each written as a list of notes
 * in beats, rendered by Sequence with a matching instrument and mixed at their own gain; whatever
 * rings past the loop's end is then folded back. Instruments are closures that hold copies of
 * their settings and seed each note from its beat, so a style always renders the same.
 */
#include "music.h"

#include <algorithm>

#include "instruments.h"
#include "melody.h"
#include "pitch.h"
#include "sequencer.h"
#include "tabla.h"

namespace {
// Notes on different beats get different noise: beat 1.5 adds 1495, the fraction being cut.
uint32_t NoteSeed(const Note& note, uint32_t seed) {
    // Through a signed 64-bit value: beats before the bar start are negative, and wrap like any seed.
    return seed + static_cast<uint32_t>(static_cast<int64_t>(note.beat * 997.0));
}

// A blown lead: `voice` holds the tone (brightness, vibrato, breath, envelope, the slide into long
// notes); each note is held for `held` of its length.
Instrument ReedLead(int rate, uint32_t seed, ReedNote voice, double held) {
    return [=](const Note& note, double seconds) {
        ReedNote reed = voice;
        reed.freq = MidiToHz(note.midi);
        reed.seconds = seconds * held;
        // Notes under a beat start on pitch, since the slide would take up much of their length.
        reed.glideFrom = note.beats >= 1.0 ? voice.glideFrom : 0.0;
        reed.seed = NoteSeed(note, seed);
        return Reed(rate, reed);
    };
}

Instrument LeadInstrument(int rate, LeadVoice voice, uint32_t seed) {
    switch (voice) {
        case LeadVoice::Santoor:
            return [=](const Note& note, double seconds) {
                // Two strings a course, a hair apart, struck with a light hammer.
                const double freq = MidiToHz(note.midi);
                // Strings ring on under the next notes: a 0.5 s note sounds for 1.3 s.
                const double ring = std::min(2.0, seconds + 0.8);
                Signal out = Pluck(rate, {freq * 0.998, ring, 0.35, 0.85f, 0.0f, NoteSeed(note, seed)});
                // The next seed gives the second string its own noise burst, so the pair does not
                // sound like one louder string.
                out.Mix(Pluck(rate, {freq * 1.002, ring, 0.35, 0.85f, 0.0f, NoteSeed(note, seed) + 1}), 0.0,
                        0.8f);
                return out;
            };
        case LeadVoice::Sitar:
            return [=](const Note& note, double seconds) {
                return Pluck(rate, {MidiToHz(note.midi), std::min(2.5, seconds + 1.0), 0.6, 0.7f, 0.6f,
                                    NoteSeed(note, seed)});
            };
        case LeadVoice::Shehnai:
            return ReedLead(rate, seed,
                            {.brightness = 1.0f, .glideFrom = 1.5, .vibrato = 0.2f, .breath = 0.04f}, 0.92);
        case LeadVoice::Bansuri:
            return ReedLead(rate, seed,
                            {.brightness = 0.1f,
                             .glideFrom = 0.8,
                             .vibrato = 0.12f,
                             .breath = 0.25f,
                             .envelope = {0.08, 0.2, 0.75f, 0.25}},
                            0.95);
    }
    // An empty std::function throws when called, so a new LeadVoice needs a case above.
    return {};
}

// The tanpura's cycle, once a bar: first string (Pa or Ma below), Sa, Sa, low Sa, each left ringing.
std::vector<Note> DronePart(const MusicStyle& style) {
    const int sa = style.tonicMidi - 12;
    // For tonic 62 and droneNote 7 these are 45, 50, 50 and 38.
    const int strings[] = {sa - 12 + style.droneNote, sa, sa, sa - 12};
    const double step = static_cast<double>(style.beatsPerBar) / 4.0;
    std::vector<Note> notes;
    for (int bar = 0; bar < style.bars; ++bar) {
        for (int i = 0; i < 4; ++i) {
            notes.push_back(
                {bar * style.beatsPerBar + i * step, step, static_cast<double>(strings[i]), 1.0f});
        }
    }
    return notes;
}
}  // namespace

double LoopSeconds(const MusicStyle& style) {
    return style.bars * style.beatsPerBar * 60.0 / style.bpm;
}

Signal Compose(int rate, const MusicStyle& style) {
    const uint32_t seed = style.seed;
    // The held length is ignored, so each string rings for 3.5 s across the following strokes. The
    // XOR keeps drone and tabla notes on the same beat from sharing a seed.
    const Instrument tanpura = [=](const Note& note, double) {
        return Pluck(rate, {MidiToHz(note.midi), 3.5, 1.4, 0.35f, 0.5f, NoteSeed(note, seed ^ 0x51u)});
    };
    const double tonicHz = MidiToHz(style.tonicMidi);
    const Instrument tabla = [=](const Note& note, double) {
        return TablaStroke(rate, note.stroke, tonicHz, NoteSeed(note, seed ^ 0x7Au));
    };
    // Phrases are two bars long, so an odd bar count leaves the last bar without melody. The raga
    // needs at least one note, because RagaPitch divides by its size.
    const MelodySpec melody{style.bars, style.beatsPerBar, 2, style.tonicMidi, style.raga, style.busy, seed};

    Signal out(rate, LoopSeconds(style));
    out.Mix(Sequence(rate, style.bpm, DronePart(style), tanpura), 0.0, style.droneGain);
    out.Mix(Sequence(rate, style.bpm, TablaPart(style.theka, style.fill, style.bars, style.beatsPerBar, seed),
                     tabla),
            0.0, style.tablaGain);
    out.Mix(Sequence(rate, style.bpm, RagaMelody(melody), LeadInstrument(rate, style.lead, seed)), 0.0,
            style.leadGain);
    // Must follow the last Mix, so that the tails of all three parts carry over into the start.
    out.FoldInto(out.IndexAt(LoopSeconds(style)));
    return out;
}
