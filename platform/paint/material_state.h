#pragma once
// MaterialState: what a draw needs from a material, worked out once after every change of it.
#include <cstdint>

#include "paint/blend_factor.h"
#include "paint/shader.h"

struct MaterialState {
    bool drawable = false;  // false without a shader
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::Zero;
    // Fragments whose alpha byte is below this are discarded: the smallest a with a / 255 ≥ "_Cutoff".
    uint16_t cutoff = 0;
    FragmentConstants constants;
};
