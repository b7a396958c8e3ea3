/*
 * Registers a fragment program during static initialisation and keeps the resulting pointer. For a
 * draw, the prepare function fills the constants and sampler bits that the shading function relies
 * on; that one writes its pixels first, then has the mask applied to them.
 */
#include "paint/scribble_shader.h"

#include "paint/fixed_point.h"
#include "paint/masked_program.h"
#include "paint/pixel_vectors.h"

namespace {
enum ScribbleConstant { kScribbleAlpha, kScribbleMaskColour };
// Slots follow the order of the sampler list given at registration, so both must change together.
constexpr int kSourceSampler = 0, kStrokeSampler = 1, kScribbleMaskSampler = 2;
constexpr MaskSlots kScribbleMask{kScribbleAlpha, kScribbleMaskColour, kScribbleMaskSampler};

void PrepareScribble(const Material& m, BlendFactor source, BlendFactor destination, FragmentConstants& out) {
    PrepareMask(m, source, destination, kScribbleMask, (1u << kSourceSampler) | (1u << kStrokeSampler), out);
}

void ShadeScribble(const FragmentConstants& k, const uint8_t* const texels[kMaxSamplers], uint8_t* out,
                   int count) {
    // Colour lanes are multiplied by 255 (kept), the alpha lane by the stroke's alpha, then by "_Alpha".
    const U8x16 colourLanes = Splat4(255, 255, 255, 0);
    const U8x16 alpha = Splat4(255, 255, 255, k.k[kScribbleAlpha]);
    const uint8_t* const in[2] = {texels[kSourceSampler], texels[kStrokeSampler]};
    uint8_t* const outs[1] = {out};
    ForEachFour(count, in, outs, [&](const U8x16* t, U8x16* o) {
        // The OR forces the colour lanes to 255, so only alpha is scaled: source alpha 200 and
        // stroke alpha 128 give about 100 before "_Alpha".
        o[0] = Mul8(Mul8(t[0], AlphaOf(t[1]) | colourLanes), alpha);
    });
    ApplyMask(k, kScribbleMask, texels, out, count);
}

const Shader* const g_scribble = Shader::Register(
    MaskedProgram("Scribble",
                  {{"_MainTex", PropertyType::Texture},
                   {"_SourceTex", PropertyType::Texture, 0, Color::white(), {0, 0, 0, 0}},
                   {"_RenderTex", PropertyType::Texture, 0, Color::white(), {0, 0, 0, 0}},
                   {"_MaskTex", PropertyType::Texture}},
                  {"_SourceTex", "_RenderTex", "_MaskTex"}, &PrepareScribble, &ShadeScribble));
}  // namespace

// Null until this file's static initialisers have run, or if registration was refused.
const Shader* ScribbleShader() {
    return g_scribble;
}
