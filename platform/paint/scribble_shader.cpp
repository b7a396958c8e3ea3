/*
 * Multiplies each source texel's alpha by the stroke mask's alpha and a per-draw opacity byte,
 * leaving colour as it is unless a premultiplied draw has "_MaskTex" set. Prepare picks the
 * constants and samplers, Shade applies them four pixels at a time, and the program is registered
 * during static initialisation.
 */
#include "paint/scribble_shader.h"

#include "paint/fixed_point.h"
#include "paint/material.h"
#include "paint/pixel_vectors.h"

namespace {
enum Constant { kAlpha, kMaskColour };
constexpr int kSourceSampler = 0, kStrokeSampler = 1, kMaskSampler = 2;

void Prepare(const Material& m, BlendFactor source, BlendFactor destination, FragmentConstants& out) {
    out.k[kAlpha] = ToByte(m.GetFloat("_Alpha"));
    out.k[kMaskColour] = source == BlendFactor::One && destination == BlendFactor::OneMinusSrcAlpha;
    out.samplers = (1u << kSourceSampler) | (1u << kStrokeSampler);
    if (m.GetTexture("_MaskTex")) out.samplers |= 1u << kMaskSampler;
}

void Shade(const FragmentConstants& k, const uint8_t* const texels[kMaxSamplers], uint8_t* out, int count) {
    // Colour lanes are multiplied by 255 (kept), the alpha lane by the stroke's alpha, then by "_Alpha".
    const U8x16 colourLanes = Splat4(255, 255, 255, 0);
    const U8x16 alpha = Splat4(255, 255, 255, k.k[kAlpha]);
    const uint8_t* const in[2] = {texels[kSourceSampler], texels[kStrokeSampler]};
    uint8_t* const outs[1] = {out};
    ForEachFour(count, in, outs, [&](const U8x16* t, U8x16* o) {
        // The OR makes the stroke factor 255 in the colour lanes, and Mul8 by 255 returns its
        // input. Source (200, 100, 50, 255) with stroke alpha 128 gives (200, 100, 50, 128); a
        // kAlpha byte of 128 then brings alpha to 64.
        o[0] = Mul8(Mul8(t[0], AlphaOf(t[1]) | colourLanes), alpha);
    });
    if (k.samplers & (1u << kMaskSampler))
        MultiplyByMaskAlpha(texels[kMaskSampler], out, count, k.k[kMaskColour] != 0);
}

ShaderProgram Program() {
    ShaderProgram p;
    p.name = "Scribble";
    p.properties = StandardProperties();
    p.properties.push_back({"_MainTex", PropertyType::Texture});
    p.properties.push_back({"_SourceTex", PropertyType::Texture, 0, Color::white(), {0, 0, 0, 0}});
    p.properties.push_back({"_RenderTex", PropertyType::Texture, 0, Color::white(), {0, 0, 0, 0}});
    p.properties.push_back({"_MaskTex", PropertyType::Texture});
    p.samplers = {"_SourceTex", "_RenderTex", "_MaskTex"};
    // Alpha is a product of these three, so a zero in one of them makes the fragment's alpha zero.
    p.alphaSamplers = (1u << kSourceSampler) | (1u << kStrokeSampler) | (1u << kMaskSampler);
    p.prepare = &Prepare;
    p.fragment = &Shade;
    return p;
}

const Shader* const g_scribble = Shader::Register(Program());
}  // namespace

const Shader* ScribbleShader() {
    return g_scribble;
}
