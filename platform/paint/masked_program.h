#pragma once
// What the paint programs ("Paint", "Scribble") share: the standard properties followed by their own,
// every sampler read for alpha, "_Alpha" as a constant, and an optional "_MaskTex" that multiplies the
// fragments by its alpha (their colour too under premultiplied blending, One and OneMinusSrcAlpha).
#include <string>
#include <vector>

#include "paint/shader.h"

// Where a program keeps the shared constants and which sampler reads the mask.
struct MaskSlots {
    int alpha;       // constant: "_Alpha" as a byte
    int maskColour;  // constant: 1 when the mask scales the colour too
    int maskSampler;
};

// A program of the standard properties and then `properties`, with `samplers` bound in that order, each
// of them one whose alpha zero makes the fragment's alpha zero.
ShaderProgram MaskedProgram(std::string name, std::vector<ShaderProperty> properties,
                            std::vector<std::string> samplers, PrepareFunction prepare,
                            FragmentFunction fragment);

// Sets the shared constants, and `samplers` as the draw's samplers with the mask's added when the
// material has a "_MaskTex".
void PrepareMask(const Material& m, BlendFactor source, BlendFactor destination, MaskSlots slots,
                 uint32_t samplers, FragmentConstants& out);
// Multiplies the shaded fragments by the mask, when the draw reads one.
void ApplyMask(const FragmentConstants& k, MaskSlots slots, const uint8_t* const texels[kMaxSamplers],
               uint8_t* out, int count);
