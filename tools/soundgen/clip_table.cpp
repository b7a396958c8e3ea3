/*
 * Keeps a constant table that ties each clip name to a kind and a small function that renders the
 * clip from a seed. An effect row calls one sound family or layers several with Stack, while a
 * music row describes a style and hands it to Music, which passes it to Compose. Callers get the
 * rows through SoundPack, and no audio is made until they call a row's render. Rows share no
 * mutable state, so they can be rendered in any order.
 */
#include "clip_table.h"

#include "effects.h"
#include "music.h"

// Pitches are MIDI numbers in D major pentatonic (D 62, E 64, F# 66, A 69, B 71 and their octaves),
// the key of the menu music, so effects sit in tune over it.
namespace {
using Motion = ClickTrainSpec::Motion;

// Takes the style by value so that the seed can be written into the copy. The music rows therefore
// leave the seed out of their style, and a seed set there would be overwritten. Tracks are
// composed at the same sample rate as the effects.
Signal Music(uint32_t seed, MusicStyle style) {
    style.seed = seed;
    return Compose(kEffectRate, style);
}

// The lambdas must capture nothing, because only then do they convert to the plain function
// pointer in ClipRecipe. Designated settings have to follow the order in which the spec declares
// them, and those left out keep the spec's defaults. A Stack layer reads as start in seconds,
// signal, gain, with gain 1 when omitted. The array takes its size from its rows, so a new row
// needs no count changed.
const ClipRecipe kPack[] = {
    // The sound manager's clip fields, in declaration order.
    {"profilepanelAppear", ClipKind::Effect,
     [](uint32_t s) {
         // The whoosh is loudest at 0.3 * 0.7 = 0.21 s. The chime's notes fall at 0.15, 0.20 and
         // 0.25 s, so they straddle that peak; changing the whoosh's length or peakAt moves it
         // away from them.
         return Stack(
             {{0.0,
               Whoosh({.seconds = 0.3, .fromHz = 500, .toHz = 3500, .q = 1.0, .peakAt = 0.7, .seed = s})},
              {0.15, Chime({.midi = {74, 78, 81}, .spacing = 0.05, .ring = 0.7}), 0.6f}});
     }},
    {"profilepanelDisappear", ClipKind::Effect,
     [](uint32_t s) {
         // Reverses the appear clip: the band sweeps down, the same three notes descend, and the
         // peak comes early, at 0.09 s. The chime is also quieter, 0.35 against 0.6.
         return Stack({{0.0, Whoosh({.seconds = 0.3, .fromHz = 3500, .toHz = 400, .peakAt = 0.3, .seed = s})},
                       {0.02, Chime({.midi = {81, 78, 74}, .spacing = 0.05, .ring = 0.5}), 0.35f}});
     }},
    {"playbtnAppear", ClipKind::Effect,
     [](uint32_t) {
         // A click of 0 makes Pop skip its click layer, leaving a soft rising tone. The seed
         // parameter is unnamed because neither Pop nor Chime takes one, so this clip is the same
         // for any seed.
         return Stack(
             {{0.0,
               Pop({.fromHz = 200, .toHz = 700, .seconds = 0.25, .click = 0.0f, .wave = Wave::Triangle})},
              {0.08, Chime({.midi = {86}, .ring = 0.6, .brightness = 0.2f}), 0.4f}});
     }},
    {"playbtn", ClipKind::Effect,
     [](uint32_t) {
         // The chime enters at 0.03 s, inside the 0.06 s pop, so tap and notes are heard as one
         // sound. Its notes start at 0.03, 0.07 and 0.11 s.
         return Stack(
             {{0.0, Pop({.fromHz = 1200, .toHz = 500, .seconds = 0.06, .click = 0.5f})},
              {0.03, Chime({.midi = {74, 81, 86}, .spacing = 0.04, .ring = 0.8, .brightness = 0.5f}), 0.7f}});
     }},
    {"bottomBtnsinMainMenu", ClipKind::Effect,
     [](uint32_t s) {
         // With the default peakAt of 0.6 the whoosh peaks at about 0.13 s, so the pop at 0.16 s
         // lands just as the air starts to fade.
         return Stack({{0.0, Whoosh({.seconds = 0.22, .fromHz = 800, .toHz = 2800, .q = 1.5, .seed = s})},
                       {0.16, Pop({.fromHz = 700, .toHz = 400, .seconds = 0.05, .click = 0.2f}), 0.5f}});
     }},
    {"profileBtn", ClipKind::Effect,
     [](uint32_t) { return Pop({.fromHz = 1000, .toHz = 350, .seconds = 0.06, .click = 0.4f}); }},
    {"selectionPanelsAppear", ClipKind::Effect,
     [](uint32_t s) {
         return Whoosh({.seconds = 0.4, .fromHz = 300, .toHz = 2500, .q = 1.0, .peakAt = 0.65, .seed = s});
     }},
    {"vscharsCollide", ClipKind::Effect,
     [](uint32_t s) {
         // The peak sits at 0.18 * 0.95 = 0.171 s, almost at the whoosh's end, and the impact at
         // 0.16 s meets it. Keep the two together when retiming, or the hit comes loose from its
         // run-up.
         return Stack(
             {{0.0, Whoosh({.seconds = 0.18, .fromHz = 600, .toHz = 3000, .peakAt = 0.95, .seed = s})},
              {0.16, Impact({.thumpHz = 65, .seconds = 0.9, .crash = 0.6f, .seed = s + 1})}});
     }},
    {"vsScreensMerge", ClipKind::Effect,
     [](uint32_t s) {
         // Here the impact is an afterthought to the sweep: the whoosh peaks at 0.6 s, and the
         // half-gain thump comes at 0.75 s, just before the air ends at 0.8 s.
         return Stack(
             {{0.0,
               Whoosh({.seconds = 0.8, .fromHz = 200, .toHz = 5000, .q = 0.8, .peakAt = 0.75, .seed = s})},
              {0.75, Impact({.thumpHz = 90, .seconds = 0.4, .crash = 0.2f, .seed = s + 1}), 0.5f}});
     }},
    {"modeSelection", ClipKind::Effect,
     [](uint32_t) {
         return Stack(
             {{0.0,
               Pop({.fromHz = 900, .toHz = 450, .seconds = 0.08, .click = 0.35f, .wave = Wave::Triangle})},
              {0.02, Chime({.midi = {81}, .ring = 0.4, .brightness = 0.4f}), 0.35f}});
     }},
    {"logoApear", ClipKind::Effect,
     [](uint32_t s) {
         // Three stages overlap: the whoosh peaks at 0.48 s, the chime's four notes run from 0.55
         // to 0.73 s, and the last rising ping falls at 0.7 s, because Sparkle places its pings in
         // the first 70% of its length.
         return Stack(
             {{0.0,
               Sparkle(
                   {.seconds = 1.0, .count = 14, .lowMidi = 81, .highMidi = 100, .rising = true, .seed = s})},
              {0.0, Whoosh({.seconds = 0.6, .fromHz = 300, .toHz = 4000, .peakAt = 0.8, .seed = s + 1}),
               0.5f},
              {0.55, Chime({.midi = {62, 69, 74, 78}, .spacing = 0.06, .ring = 1.2, .brightness = 0.35f}),
               0.7f}});
     }},
    {"leftIcons", ClipKind::Effect,
     [](uint32_t) {
         // A rising fourth, A to D. The rightIcons clip plays the same interval two semitones
         // higher with equal settings, so the two differ in pitch alone; change them as a pair.
         return Chime({.midi = {81, 86}, .spacing = 0.06, .ring = 0.6, .brightness = 0.25f});
     }},
    {"rightIcons", ClipKind::Effect,
     [](uint32_t) {
         return Chime({.midi = {83, 88}, .spacing = 0.06, .ring = 0.6, .brightness = 0.25f});
     }},
    {"avatarSelection", ClipKind::Effect,
     [](uint32_t) {
         // Two rising pops, the second higher and quieter, starting at 0.06 s while the first is
         // still sounding, so they run together as a double bubble.
         return Stack({{0.0, Pop({.fromHz = 300, .toHz = 1100, .seconds = 0.09, .click = 0.1f})},
                       {0.06, Pop({.fromHz = 500, .toHz = 1500, .seconds = 0.07, .click = 0.0f}), 0.6f}});
     }},
    {"charAppear", ClipKind::Effect,
     [](uint32_t s) {
         // The pings are not rising, so their times and pitches are random. They fall between 0.25
         // s and 0.25 + 0.7 * 0.7 = 0.74 s, around and after the whoosh's peak at 0.3 s.
         return Stack(
             {{0.0, Whoosh({.seconds = 0.5, .fromHz = 300, .toHz = 2500, .seed = s})},
              {0.25, Sparkle({.seconds = 0.7, .count = 10, .lowMidi = 86, .highMidi = 100, .seed = s + 1}),
               0.6f}});
     }},
    {"charZoomIN", ClipKind::Effect,
     [](uint32_t s) {
         // The quiet pop has no click and climbs under the sweep from the same start, giving the
         // noise a pitched core. Its glide lasts 0.45 * 0.7 = 0.315 s, so it is over before the
         // whoosh peaks at 0.425 s.
         return Stack(
             {{0.0,
               Whoosh({.seconds = 0.5, .fromHz = 200, .toHz = 4000, .q = 2.0, .peakAt = 0.85, .seed = s})},
              {0.0, Pop({.fromHz = 300, .toHz = 900, .seconds = 0.45, .click = 0.0f}), 0.25f}});
     }},
    {"claimBtn", ClipKind::Effect,
     [](uint32_t s) {
         // With a single coin the spacing setting has no effect. The coin's low ping comes at 0.03
         // s and its bell 0.06 s later, at 0.09 s.
         return Stack({{0.0, Pop({.fromHz = 1100, .toHz = 600, .seconds = 0.05, .click = 0.4f})},
                       {0.03, Jingle({.coins = 1, .sparkle = 0.2f, .seed = s})}});
     }},
    {"bottomPanelBtns", ClipKind::Effect,
     [](uint32_t) { return Pop({.fromHz = 1400, .toHz = 700, .seconds = 0.04, .click = 0.5f}); }},
    {"actionCompleted", ClipKind::Effect,
     [](uint32_t s) {
         return Stack(
             {{0.0,
               Sparkle(
                   {.seconds = 0.9, .count = 16, .lowMidi = 86, .highMidi = 103, .rising = true, .seed = s})},
              {0.1, Chime({.midi = {86, 90, 93}, .spacing = 0.05, .ring = 0.8, .brightness = 0.7f}), 0.4f}});
     }},
    {"levelUp", ClipKind::Effect,
     [](uint32_t s) {
         // Each step gives start beat, length in beats, and notes. At the default 150 bpm a beat
         // is 0.4 s, so three short chords climb to the held one at 0.4 s, exactly where the
         // sparkle enters. Setting another bpm here would part the two.
         return Stack({{0.0, Fanfare({.steps = {{0.0, 0.33, {62, 69}},
                                                {0.33, 0.33, {66, 74}},
                                                {0.67, 0.33, {69, 78}},
                                                {1.0, 1.5, {62, 66, 69, 74}}},
                                      .seed = s})},
                       {0.4, Sparkle({.seconds = 0.8, .count = 10, .seed = s + 1}), 0.4f}});
     }},
    {"scoreboxAppear", ClipKind::Effect,
     [](uint32_t s) {
         return Stack(
             {{0.0, Whoosh({.seconds = 0.25, .fromHz = 600, .toHz = 2500, .peakAt = 0.7, .seed = s})},
              {0.22, Impact({.thumpHz = 110, .seconds = 0.3, .crash = 0.1f, .seed = s + 1}), 0.6f}});
     }},
    {"scoreboxDisappear", ClipKind::Effect,
     [](uint32_t s) {
         return Whoosh({.seconds = 0.3, .fromHz = 2500, .toHz = 500, .peakAt = 0.35, .seed = s});
     }},
    {"rewardCoinsAppear", ClipKind::Effect,
     [](uint32_t s) { return Jingle({.coins = 5, .spacing = 0.07, .sparkle = 0.4f, .seed = s}); }},
    {"scoreCalculate", ClipKind::Effect,
     [](uint32_t s) { return DrumRoll({.seconds = 0.8, .startRate = 10, .endRate = 28, .seed = s}); }},
    {"scoreAchieved", ClipKind::Effect,
     [](uint32_t s) {
         return Stack(
             {{0.0,
               Sparkle(
                   {.seconds = 0.6, .count = 8, .lowMidi = 88, .highMidi = 103, .rising = true, .seed = s})},
              {0.0, Chime({.midi = {93}, .ring = 0.8, .brightness = 0.7f})}});
     }},
    {"timerAppear", ClipKind::Effect,
     [](uint32_t s) {
         // Four steady clicks over 0.6 s sit 0.15 s apart, the first half a gap in. With the 0.2 s
         // offset they fall at 0.275, 0.425, 0.575 and 0.725 s, alternating 2600 and 1900 Hz.
         return Stack(
             {{0.0, Whoosh({.seconds = 0.25, .fromHz = 600, .toHz = 2500, .seed = s}), 0.6f},
              {0.2, ClickTrain(
                        {.seconds = 0.6, .clicks = 4, .pitchHz = 2600, .altPitchHz = 1900, .seed = s + 1})}});
     }},
    {"timerDisappear", ClipKind::Effect,
     [](uint32_t s) {
         return Stack(
             {{0.0, Chime({.midi = {81}, .ring = 0.7, .brightness = 0.8f})},
              {0.1, Whoosh({.seconds = 0.4, .fromHz = 2500, .toHz = 400, .peakAt = 0.3, .seed = s})}});
     }},
    {"charappearattheEnd", ClipKind::Effect,
     [](uint32_t s) {
         return Stack(
             {{0.0, Whoosh({.seconds = 0.45, .fromHz = 300, .toHz = 2200, .peakAt = 0.7, .seed = s})},
              {0.3, Chime({.midi = {69, 74, 78}, .spacing = 0.05}), 0.5f}});
     }},
    {"vsiconAppear", ClipKind::Effect,
     [](uint32_t s) {
         // The whoosh peaks at 0.27 s and the impact strikes 0.01 s later, so the hit seems to cut
         // the air off.
         return Stack({{0.0, Whoosh({.seconds = 0.3, .fromHz = 400, .toHz = 4000, .peakAt = 0.9, .seed = s})},
                       {0.28, Impact({.thumpHz = 60, .seconds = 1.0, .crash = 0.7f, .seed = s + 1})}});
     }},
    // Played for a win and for a loss alike: a reveal, neither triumphant nor sad.
    {"currentStatus", ClipKind::Effect,
     [](uint32_t s) {
         return Stack(
             {{0.0, Impact({.thumpHz = 75, .seconds = 0.8, .crash = 0.3f, .seed = s})},
              {0.02, Chime({.midi = {62, 69, 74, 78, 81}, .spacing = 0.03, .ring = 1.4, .brightness = 0.5f}),
               0.6f},
              {0.1, Sparkle({.seconds = 1.0, .count = 10, .lowMidi = 88, .highMidi = 103, .seed = s + 1}),
               0.4f}});
     }},
    {"rewardiconAppear", ClipKind::Effect,
     [](uint32_t s) {
         return Stack({{0.0, Whoosh({.seconds = 0.2, .fromHz = 800, .toHz = 3000, .seed = s}), 0.3f},
                       {0.1, Chime({.midi = {86, 90}, .spacing = 0.05, .ring = 0.7, .brightness = 0.4f})}});
     }},
    {"ModeSelectionPanels", ClipKind::Effect,
     [](uint32_t s) {
         // The second whoosh repeats the first 0.1 s later, slightly higher and at half gain, so
         // two peaks pass, at about 0.19 and 0.29 s.
         return Stack(
             {{0.0, Whoosh({.seconds = 0.35, .fromHz = 400, .toHz = 3000, .peakAt = 0.55, .seed = s})},
              {0.1, Whoosh({.seconds = 0.35, .fromHz = 500, .toHz = 3500, .peakAt = 0.55, .seed = s + 1}),
               0.5f}});
     }},
    {"zoomInBtn", ClipKind::Effect,
     [](uint32_t) {
         return Stack({{0.0, Pop({.fromHz = 800, .toHz = 400, .seconds = 0.05, .click = 0.4f})},
                       {0.03, Pop({.fromHz = 400, .toHz = 1200, .seconds = 0.2, .click = 0.0f}), 0.4f}});
     }},
    // The wheel turns six times and more in 4 s, up to speed and down to rest: its pegs tick past.
    {"spinSound", ClipKind::Effect,
     [](uint32_t s) {
         // SmoothStop crowds the clicks into the middle. The average is 110 / 4 = 27.5 a second,
         // but the curve is 1.875 times as steep halfway, about 52 a second, and the first click
         // comes only after some 0.32 s.
         return ClickTrain({.seconds = 4.0,
                            .clicks = 110,
                            .motion = Motion::SmoothStop,
                            .pitchHz = 1800,
                            .altPitchHz = 1700,
                            .seed = s});
     }},

    // Effects the scenes play from their own audio sources.
    {"s_btn", ClipKind::Effect,
     [](uint32_t) { return Pop({.fromHz = 900, .toHz = 350, .seconds = 0.07, .click = 0.35f}); }},
    {"s_win", ClipKind::Effect,
     [](uint32_t s) {
         // At 160 bpm a beat lasts 0.375 s, so the held chord starts at 0.5625 s and the sparkle
         // follows at 0.6 s. A new bpm needs a new sparkle time.
         return Stack({{0.0, Fanfare({.steps = {{0.0, 0.5, {69}},
                                                {0.5, 0.5, {74}},
                                                {1.0, 0.5, {78}},
                                                {1.5, 1.5, {74, 78, 81, 86}}},
                                      .bpm = 160,
                                      .seed = s})},
                       {0.6, Sparkle({.seconds = 1.0, .count = 14, .seed = s + 1}), 0.4f}});
     }},
    {"s_score", ClipKind::Effect,
     [](uint32_t s) {
         // The spacing equals the 0.06 s delay between a coin's two tones, so each bell sounds
         // together with the next coin's low ping and the run has no gaps.
         return Jingle(
             {.coins = 8, .spacing = 0.06, .lowMidi = 81, .highMidi = 86, .sparkle = 0.5f, .seed = s});
     }},
    {"brush", ClipKind::Effect,
     [](uint32_t s) { return BrushStrokes({.seconds = 1.2, .strokes = 3, .seed = s}); }},

    // Music: one track per player of the music switcher, and the "s_bg" player's track.
    {"music_menu", ClipKind::Music,
     [](uint32_t s) {
         // The raga's steps counted up from 62 give 62, 64, 66, 69 and 71, the very notes the
         // effects use. Moving the tonic or changing the steps would put the effects out of key
         // with this track.
         return Music(s, {.bpm = 92,
                          .bars = 8,
                          .tonicMidi = 62,
                          .raga = {0, 2, 4, 7, 9},  // Bhupali
                          .theka = {"DGNtNKDN"},    // keherwa
                          .fill = "DGNtDDDN",
                          .lead = LeadVoice::Santoor,
                          .busy = 0.35});
     }},
    {"music_play", ClipKind::Music,
     [](uint32_t s) {
         return Music(s, {.bpm = 104,
                          .bars = 12,
                          .tonicMidi = 64,
                          .raga = {0, 2, 5, 7, 9},  // Durga
                          .theka = {"DGNtNKDN", "DGNtNKDN", "DGNtNKDN", "DtDtNKGN"},
                          .fill = "DtDtDtDN",
                          .lead = LeadVoice::Sitar,
                          .busy = 0.5});
     }},
    {"music_versus", ClipKind::Music,
     [](uint32_t s) {
         // This raga has no step 7, and droneNote 5 is one of its own steps, so keep the two in
         // agreement when changing either.
         return Music(s, {.bpm = 128,
                          .bars = 14,
                          .tonicMidi = 57,
                          .raga = {0, 3, 5, 8, 10},  // Malkauns
                          .droneNote = 5,
                          .theka = {"B.tBB.tK", "B.tBBtDN"},  // dhol with tabla strokes
                          .fill = "BtBtBBBD",
                          .lead = LeadVoice::Shehnai,
                          .busy = 0.6,
                          .tablaGain = 0.6f});
     }},
    {"s_bg", ClipKind::Music,
     [](uint32_t s) {
         // The calmest style of the four: the slowest tempo and the lowest busy value. It names no
         // fill, so the style's default stands.
         return Music(s, {.bpm = 72,
                          .bars = 6,
                          .tonicMidi = 65,
                          .raga = {0, 2, 4, 6, 7, 9, 11},  // Yaman
                          .theka = {"G...N...", "G...T.N."},
                          .lead = LeadVoice::Bansuri,
                          .busy = 0.2,
                          .droneGain = 0.45f,
                          .tablaGain = 0.3f});
     }},
};
}  // namespace

// The span points at an array with static storage, so it stays valid for the whole run and callers
// must not free anything. Row order is part of the promise made in the header.
std::span<const ClipRecipe> SoundPack() {
    return kPack;
}
