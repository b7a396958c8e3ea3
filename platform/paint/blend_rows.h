#pragma once
// The per-row blend loops of the renderer, chosen once per draw.
//
// For factors that depend on the fragment alone, a fragment f and a pixel d blend as
//   result = min(255, S + Mul8(d, F))   with S = Mul8(f, source factor), F = destination factor,
// so a draw first turns its fragments into the terms S and F (once per fragment, or once per texel of
// a pen reused stamp after stamp) and then combines them with the pixels. A discarded fragment becomes
// S = 0, F = 255, which leaves the pixel as it was. Factors that read the pixel go through BlendRow.
#include <cstdint>

#include "paint/blend_factor.h"

// Fragments (RGBA8) to terms S and F; `cutoff` is the alpha byte below which fragments are discarded.
using TermsRow = void (*)(const uint8_t* fragments, uint8_t* s, uint8_t* f, int count, unsigned cutoff);
// Terms into pixels, in place.
using CombineRow = void (*)(const uint8_t* s, const uint8_t* f, uint8_t* pixels, int count);

// Null when either factor reads the pixel.
TermsRow SelectTermsRow(BlendFactor source, BlendFactor destination);
CombineRow SelectCombineRow(BlendFactor destination, unsigned cutoff);

// Any pair of factors, fragment by fragment (the slow path for factors that read the pixel).
void BlendRow(const uint8_t* fragments, uint8_t* pixels, int count, BlendFactor source,
              BlendFactor destination, unsigned cutoff);
