/*
 * Turns a material into four multiplier bytes once per draw, then multiplies each texel by them,
 * four pixels at a time. Prepare writes the bytes and flags that Shade reads, so both must agree
 * on the Constant slots and the sampler numbers. Registration happens during static
 * initialisation, and PaintShader only hands out the resulting pointer.
 */
#include "paint/paint_shader.h"

#include "paint/fixed_point.h"
#include "paint/material.h"
#include "paint/pixel_vectors.h"

namespace {
enum Constant { kTintR, kTintG, kTintB, kAlpha, kMaskColour };
constexpr int kMainSampler = 0, kMaskSampler = 1;

void Prepare(const Material& m, BlendFactor source, BlendFactor destination, FragmentConstants& out) {
    const Color c = m.GetColor("_Color");
    const float amount = Mathf::Clamp01(m.GetFloat("_FactorA"));
    out.k[kTintR] = ToByte(Mathf::LerpUnclamped(1, c.r, amount));
    out.k[kTintG] = ToByte(Mathf::LerpUnclamped(1, c.g, amount));
    out.k[kTintB] = ToByte(Mathf::LerpUnclamped(1, c.b, amount));
    out.k[kAlpha] = ToByte(m.GetFloat("_Alpha"));
    out.k[kMaskColour] = source == BlendFactor::One && destination == BlendFactor::OneMinusSrcAlpha;
    out.samplers = 1u << kMainSampler;
    // An unset mask stays unmarked, so the draw reads a single sampler and the renderer may reuse
    // shaded texels.
    if (m.GetTexture("_MaskTex")) out.samplers |= 1u << kMaskSampler;
}

void Shade(const FragmentConstants& k, const uint8_t* const texels[kMaxSamplers], uint8_t* out, int count) {
    const U8x16 tint = Splat4(k.k[kTintR], k.k[kTintG], k.k[kTintB], k.k[kAlpha]);
    const uint8_t* const in[1] = {texels[kMainSampler]};
    uint8_t* const outs[1] = {out};
    ForEachFour(count, in, outs, [&](const U8x16* t, U8x16* o) { o[0] = Mul8(t[0], tint); });
    // The mask works in place on the tinted pixels in `out`, so it must come after the loop that
    // writes them.
    if (k.samplers & (1u << kMaskSampler))
        MultiplyByMaskAlpha(texels[kMaskSampler], out, count, k.k[kMaskColour] != 0);
}

ShaderProgram Program() {
    ShaderProgram p;
    p.name = "Paint";
    p.properties = StandardProperties();
    p.properties.push_back({"_MainTex", PropertyType::Texture});
    p.properties.push_back({"_MaskTex", PropertyType::Texture});
    p.properties.push_back({"_FactorA", PropertyType::Float, 1});
    p.samplers = {"_MainTex", "_MaskTex"};
    p.alphaSamplers = (1u << kMainSampler) | (1u << kMaskSampler);
    p.prepare = &Prepare;
    p.fragment = &Shade;
    return p;
}

const Shader* const g_paint = Shader::Register(Program());
}  // namespace

const Shader* PaintShader() {
    return g_paint;
}
