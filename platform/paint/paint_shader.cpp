/*
 * Registers the "Paint" shader during static initialisation. Prepare turns a material's properties
 * into byte constants for a draw, and Shade multiplies the main texels by them, then hands the
 * result to the shared mask step. The two agree on where each constant sits through Constant and
 * kMask.
 */
#include "paint/paint_shader.h"

#include "paint/fixed_point.h"
#include "paint/masked_program.h"
#include "paint/material.h"
#include "paint/pixel_vectors.h"

namespace {
enum Constant { kTintR, kTintG, kTintB, kAlpha, kMaskColour };
constexpr int kMainSampler = 0, kMaskSampler = 1;
constexpr MaskSlots kMask{kAlpha, kMaskColour, kMaskSampler};

void Prepare(const Material& m, BlendFactor source, BlendFactor destination, FragmentConstants& out) {
    const Color c = m.GetColor("_Color");
    const float amount = Mathf::Clamp01(m.GetFloat("_FactorA"));
    // Amount 0 gives white and 1 the full colour: a red of 0.2 at amount 0.5 gives 0.6 before
    // ToByte.
    out.k[kTintR] = ToByte(Mathf::LerpUnclamped(1, c.r, amount));
    out.k[kTintG] = ToByte(Mathf::LerpUnclamped(1, c.g, amount));
    out.k[kTintB] = ToByte(Mathf::LerpUnclamped(1, c.b, amount));
    PrepareMask(m, source, destination, kMask, 1u << kMainSampler, out);
}

void Shade(const FragmentConstants& k, const uint8_t* const texels[kMaxSamplers], uint8_t* out, int count) {
    const U8x16 tint = Splat4(k.k[kTintR], k.k[kTintG], k.k[kTintB], k.k[kAlpha]);
    const uint8_t* const in[1] = {texels[kMainSampler]};
    uint8_t* const outs[1] = {out};
    ForEachFour(count, in, outs, [&](const U8x16* t, U8x16* o) { o[0] = Mul8(t[0], tint); });
    // Works on the tinted pixels already in out, so it has to follow the loop above.
    ApplyMask(k, kMask, texels, out, count);
}

const Shader* const g_paint = Shader::Register(MaskedProgram("Paint",
                                                             {{"_MainTex", PropertyType::Texture},
                                                              {"_MaskTex", PropertyType::Texture},
                                                              {"_FactorA", PropertyType::Float, 1}},
                                                             {"_MainTex", "_MaskTex"}, &Prepare, &Shade));
}  // namespace

const Shader* PaintShader() {
    return g_paint;
}
