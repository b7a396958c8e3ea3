#include "melody.h"

#include <algorithm>

#include "rng.h"

namespace {
// Rhythm cells of two beats each, from calm to busy.
const std::vector<std::vector<double>> kCells = {
    {2.0}, {1.0, 1.0}, {1.5, 0.5}, {1.0, 0.5, 0.5}, {0.5, 0.5, 1.0}, {0.5, 0.5, 0.5, 0.5},
};

struct Phrase {
    std::vector<double> rhythm;  // note lengths in beats; the last cell is the cadence
    std::vector<int> degrees;
};

std::vector<double> PhraseRhythm(Rng& rng, int beats, double busy) {
    std::vector<double> rhythm;
    for (int beat = 0; beat + 2 < beats; beat += 2) {
        const int calmest = busy > 0.5 ? 1 : 0;
        const int busiest = std::clamp(static_cast<int>(busy * kCells.size()) + 1, calmest,
                                       static_cast<int>(kCells.size()) - 1);
        const std::vector<double>& cell = kCells[rng.RangeInclusive(calmest, busiest)];
        rhythm.insert(rhythm.end(), cell.begin(), cell.end());
    }
    rhythm.push_back(1.5);  // the cadence note; half a beat of breath follows
    return rhythm;
}

// A walk from `start`, mostly by step, that keeps its cadence note `end` within reach and steps
// into it from a neighbouring note.
std::vector<int> PhraseContour(Rng& rng, std::size_t notes, int start, int end, int low, int high) {
    static constexpr int kSteps[] = {-2, -1, -1, 0, 1, 1, 2};
    std::vector<int> degrees{start};
    for (std::size_t i = 1; i < notes; ++i) {
        const int previous = degrees.back();
        const int left = static_cast<int>(notes - 1 - i);  // notes still to come after this one
        int next = previous + kSteps[rng.RangeInclusive(0, 6)];
        if (left == 0) {
            next = end;
        } else if (left == 1) {
            next = end + (previous > end ? 1 : -1);
        } else {
            // Close enough that steps of two reach a neighbour of `end` by the last note but one.
            next = std::clamp(next, end - 2 * left + 1, end + 2 * left - 1);
        }
        degrees.push_back(std::clamp(next, low, high));
    }
    degrees.back() = end;
    return degrees;
}
}  // namespace

double RagaPitch(int tonicMidi, const std::vector<int>& raga, int degree) {
    const int n = static_cast<int>(raga.size());
    const int octave = degree >= 0 ? degree / n : -((-degree + n - 1) / n);
    return tonicMidi + 12 * octave + raga[degree - octave * n];
}

std::vector<Note> RagaMelody(const MelodySpec& recipe) {
    Rng rng(recipe.seed);
    const int n = static_cast<int>(recipe.raga.size());
    const int beats = recipe.phraseBars * recipe.beatsPerBar;
    const int fifth = n / 2 + 1;  // Pa, or the raga's note nearest it

    Phrase first{PhraseRhythm(rng, beats, recipe.busy), {}};
    first.degrees = PhraseContour(rng, first.rhythm.size(), rng.RangeInclusive(0, 2), fifth, -2, n + 2);
    Phrase answer = first;  // same rhythm and opening, a new ending on Sa
    const std::size_t keep = answer.degrees.size() / 2;
    const std::vector<int> ending =
        PhraseContour(rng, answer.degrees.size() - keep + 1, answer.degrees[keep - 1], 0, -2, n + 2);
    std::copy(ending.begin() + 1, ending.end(), answer.degrees.begin() + keep);
    Phrase bridge{PhraseRhythm(rng, beats, std::min(1.0, recipe.busy + 0.2)), {}};
    bridge.degrees = PhraseContour(rng, bridge.rhythm.size(), fifth, n, 1, n + 4);
    const std::vector<const Phrase*> form = {&first, &answer, &bridge, &answer};

    std::vector<Note> notes;
    const int phrases = recipe.bars / recipe.phraseBars;
    for (int p = 0; p < phrases; ++p) {
        const Phrase& phrase = *form[p % form.size()];
        double beat = p * beats;
        for (std::size_t i = 0; i < phrase.rhythm.size(); ++i) {
            const float lift = i == 0 ? 1.0f : 0.85f + 0.1f * static_cast<float>(rng.Uniform());
            notes.push_back(
                {beat, phrase.rhythm[i], RagaPitch(recipe.tonicMidi, recipe.raga, phrase.degrees[i]), lift});
            beat += phrase.rhythm[i];
        }
    }
    // The piece ends at home: the last phrase closes on Sa whatever the form says.
    if (!notes.empty()) notes.back().midi = recipe.tonicMidi;
    return notes;
}
