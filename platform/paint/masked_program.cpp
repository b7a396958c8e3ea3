/*
 * Wraps a paint shader's fragment function in a shader program and gives it a shared mask step.
 * PrepareMask turns material properties into constants and sampler bits, and ApplyMask later reads
 * only those, so a draw without a mask costs one bit test per call.
 */
#include "paint/masked_program.h"

#include "paint/fixed_point.h"
#include "paint/material.h"

ShaderProgram MaskedProgram(std::string name, std::vector<ShaderProperty> properties,
                            std::vector<std::string> samplers, PrepareFunction prepare,
                            FragmentFunction fragment) {
    ShaderProgram p;
    p.name = std::move(name);
    p.properties = StandardProperties();
    p.properties.insert(p.properties.end(), properties.begin(), properties.end());
    // One bit per sampler: two give (1 << 2) - 1 = 3. Counted here because the next line moves the
    // vector away.
    p.alphaSamplers = (1u << samplers.size()) - 1;
    p.samplers = std::move(samplers);
    p.prepare = prepare;
    p.fragment = fragment;
    return p;
}

void PrepareMask(const Material& m, BlendFactor source, BlendFactor destination, MaskSlots slots,
                 uint32_t samplers, FragmentConstants& out) {
    out.k[slots.alpha] = ToByte(m.GetFloat("_Alpha"));
    out.k[slots.maskColour] = source == BlendFactor::One && destination == BlendFactor::OneMinusSrcAlpha;
    out.samplers = samplers;
    if (m.GetTexture("_MaskTex")) out.samplers |= 1u << slots.maskSampler;
}

void ApplyMask(const FragmentConstants& k, MaskSlots slots, const uint8_t* const texels[kMaxSamplers],
               uint8_t* out, int count) {
    if (k.samplers & (1u << slots.maskSampler))
        MultiplyByMaskAlpha(texels[slots.maskSampler], out, count, k.k[slots.maskColour] != 0);
}
