/*
 * Stores properties in a short list searched by name and derives from them the MaterialState that
 * draws use. The setters go through Slot, which checks the type against the shader and raises the
 * revision; state() compares that revision with the one it last computed for and calls Recompute
 * only when they differ. Getters look at the stored value first and then at the shader's default.
 * SetPass and the destructor keep GL's pointer to the current material valid.
 */
#include "paint/material.h"

#include <atomic>
#include <cmath>

#include "core/log.h"
#include "paint/gl.h"
#include "paint/render_texture.h"

namespace {
// Counts from 1, so the id 0 in a fresh MaterialView::Inputs matches no material. Ids are not
// reused, whereas a new material may get the address of a deleted one. The atomic counter keeps
// them distinct across threads.
uint64_t NextMaterialId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

const char* TypeName(PropertyType type) {
    switch (type) {
        case PropertyType::Float:
            return "float";
        case PropertyType::Color:
            return "colour";
        case PropertyType::Texture:
            return "texture";
    }
    return "?";
}

// The smallest alpha byte a with a / 255 ≥ cutoff (256: every fragment is discarded).
uint16_t CutoffThreshold(float cutoff) {
    // Written as a negated comparison so that NaN also ends up here and discards nothing.
    if (!(cutoff > 0)) return 0;
    // No alpha byte reaches 256, while a cutoff of exactly 1 goes on to give 255 and keeps opaque
    // fragments.
    if (cutoff > 1) return 256;
    // For 0.5, 127.5 rounds up to 128: 128 / 255 is about 0.502 and passes, 127 / 255 is about
    // 0.498 and does not. The loops then correct a product that rounding pushed across a whole
    // number, so the division itself decides.
    uint16_t t = static_cast<uint16_t>(std::ceil(static_cast<double>(cutoff) * 255.0));
    while (t > 0 && (t - 1) / 255.0 >= cutoff) --t;
    while (t <= 255 && t / 255.0 < cutoff) ++t;
    return t;
}
}  // namespace

Material::Material(const Shader* shader) : shader_(shader), id_(NextMaterialId()) {
    if (!shader_) Debug::LogError("Material: created without a shader; it draws nothing");
}

// GL holds a plain pointer to the pass material, which must not outlive this object.
Material::~Material() {
    GL::ForgetPassMaterial(this);
}

const Material::Property* Material::Find(std::string_view name) const {
    for (const Property& p : properties_)
        if (p.name == name) return &p;
    return nullptr;
}

// Finds or adds the entry for a name, or returns null when the shader declares it with another
// type. The pointer leads into properties_ and a later addition may move the entries, so callers
// write through it at once.
Material::Property* Material::Slot(std::string_view name, PropertyType type) {
    const ShaderProperty* declared = shader_ ? shader_->FindProperty(name) : nullptr;
    if (declared && declared->type != type) {
        Debug::LogError("Material \"" + shader_->name() + "\": \"" + std::string(name) + "\" is a " +
                        TypeName(declared->type) + " property, not a " + TypeName(type) + "; ignored");
        return nullptr;
    }
    // Raised even if the new value equals the old one, but not for a refused call, which has
    // already returned.
    ++revision_;
    for (Property& p : properties_)
        if (p.name == name) {
            // Only a name the shader does not declare can change type. Resetting the entry keeps
            // values of the former type from lingering.
            if (p.type != type) p = Property{};
            p.name = std::string(name);
            p.type = type;
            return &p;
        }
    Property& added = properties_.emplace_back();
    added.name = std::string(name);
    added.type = type;
    return &added;
}

void Material::SetFloat(std::string_view name, float value) {
    if (Property* p = Slot(name, PropertyType::Float)) p->floatValue = value;
}

void Material::SetColor(std::string_view name, Color value) {
    if (Property* p = Slot(name, PropertyType::Color)) p->colorValue = value;
}

void Material::SetTexture(std::string_view name, Texture* texture) {
    if (Property* p = Slot(name, PropertyType::Texture)) {
        p->texture = texture;
        p->target = nullptr;
    }
}

void Material::SetTexture(std::string_view name, RenderTexture* target) {
    if (Property* p = Slot(name, PropertyType::Texture)) {
        p->texture = nullptr;
        p->target = target;
    }
}

float Material::GetFloat(std::string_view name) const {
    // An entry stored with another type is passed over, so a name set only as a colour reads here
    // as the shader's float default or 0.
    if (const Property* p = Find(name); p && p->type == PropertyType::Float) return p->floatValue;
    if (const ShaderProperty* d = shader_ ? shader_->FindProperty(name) : nullptr;
        d && d->type == PropertyType::Float)
        return d->defaultFloat;
    return 0;
}

Color Material::GetColor(std::string_view name) const {
    if (const Property* p = Find(name); p && p->type == PropertyType::Color) return p->colorValue;
    if (const ShaderProperty* d = shader_ ? shader_->FindProperty(name) : nullptr;
        d && d->type == PropertyType::Color)
        return d->defaultColor;
    return Color::clear();
}

Texture* Material::GetTexture(std::string_view name) const {
    const Property* p = Find(name);
    if (!p || p->type != PropertyType::Texture) return nullptr;
    // The target is asked for its texture at every call, so one replaced by a resize is picked up.
    // The SetTexture overloads null each other's pointer, so at most one of the two is set.
    return p->target ? p->target->texture().get() : p->texture;
}

RenderTexture* Material::GetRenderTexture(std::string_view name) const {
    const Property* p = Find(name);
    return p && p->type == PropertyType::Texture ? p->target : nullptr;
}

bool Material::HasProperty(std::string_view name) const {
    return Find(name) || (shader_ && shader_->FindProperty(name));
}

bool Material::SetPass(int pass) {
    if (!shader_) {
        Debug::LogError("Material::SetPass: the material has no shader");
        return false;
    }
    if (pass != 0) {
        Debug::LogError("Material::SetPass: shader \"" + shader_->name() + "\" has only pass 0, not " +
                        std::to_string(pass));
        return false;
    }
    GL::UsePassMaterial(this);
    return true;
}

const MaterialState& Material::state() const {
    // stateRevision_ starts at the largest 64-bit value and revision_ at 0, so the first call
    // computes even if nothing was ever set.
    if (stateRevision_ != revision_) Recompute();
    return state_;
}

void Material::Recompute() const {
    // Marked as current before the work starts, so a call to state() from inside prepare would
    // return rather than recurse. It also means a bad value is logged once per change and not once
    // per draw.
    stateRevision_ = revision_;
    state_ = MaterialState{};
    if (!shader_) return;
    state_.drawable = true;
    auto factor = [this](const char* name, BlendFactor fallback) {
        // A missing property takes the fallback silently; only a value that is present but no
        // factor is logged.
        if (!HasProperty(name)) return fallback;
        const float value = GetFloat(name);
        if (auto f = BlendFactorFromFloat(value)) return *f;
        Debug::LogError("Material \"" + shader_->name() + "\": " + name + " = " + std::to_string(value) +
                        " is not a blend factor (0 to 10); using " +
                        (fallback == BlendFactor::One ? "One" : "Zero"));
        return fallback;
    };
    state_.source = factor("_BlendSrc", BlendFactor::One);
    state_.destination = factor("_BlendDst", BlendFactor::Zero);
    const float cutoff = GetFloat("_Cutoff");
    if (std::isnan(cutoff))
        Debug::LogError("Material \"" + shader_->name() +
                        "\": _Cutoff is not a number; nothing is discarded");
    state_.cutoff = CutoffThreshold(cutoff);
    // Runs last because the program is given the blend factors settled above.
    shader_->program().prepare(*this, state_.source, state_.destination, state_.constants);
}
