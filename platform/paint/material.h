#pragma once
// Material: a shader plus named float, colour and texture properties.
//
// Properties the renderer itself reads from every material:
//   "_BlendSrc", "_BlendDst"  blend factors by number (blend_factor.h); a value that is no factor is
//                             logged and read as One (source) or Zero (destination)
//   "_Cutoff"                 fragments whose alpha is below it are discarded (not drawn)
//   "_CullMode"               kept for the painter (0 Off, 1 Front, 2 Back); geometry here is flat and
//                             always drawn from both sides, since triangle strips alternate their
//                             winding and the painter's round caps would otherwise lose half
// The shader's own properties ("_Color", "_Alpha", "_MainTex", ...) are described by each shader.
//
// A material refers to its textures and render targets; it does not own them, and they must outlive
// their use by the material (or be replaced first).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/math.h"
#include "paint/material_state.h"
#include "paint/shader.h"

class RenderTexture;
class Texture;

class Material {
  public:
    // A material without a shader (null) is logged and draws nothing.
    explicit Material(const Shader* shader);
    ~Material();
    Material(const Material&) = delete;
    Material& operator=(const Material&) = delete;

    const Shader* shader() const { return shader_; }

    // Setting a name the shader declares with another type is logged and ignored; names the shader
    // does not declare are kept (HasProperty then answers true) but no program reads them.
    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, Color value);
    void SetTexture(std::string_view name, Texture* texture);
    // A render target as a texture: the material reads whatever the target holds at draw time.
    void SetTexture(std::string_view name, RenderTexture* target);

    // Set value, else the shader's default, else 0 / transparent black / null.
    float GetFloat(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    // The texture read for that property (a render target's current pixels), or null.
    Texture* GetTexture(std::string_view name) const;
    // The render target set for that property, or null.
    RenderTexture* GetRenderTexture(std::string_view name) const;
    // Declared by the shader or set on this material.
    bool HasProperty(std::string_view name) const;

    // Makes this material the one GL::Begin ... GL::End draws with. Only pass 0 exists; false (and
    // logged) for another pass or a material without shader.
    bool SetPass(int pass);

    // Goes up on every Set call.
    uint64_t revision() const { return revision_; }
    // Unique among all materials made in this process.
    uint64_t id() const { return id_; }

    // Blend, cutoff and the shader's constants for the current properties (recomputed after a change).
    const MaterialState& state() const;

  private:
    struct Property {
        std::string name;
        PropertyType type = PropertyType::Float;
        float floatValue = 0;
        Color colorValue;
        Texture* texture = nullptr;
        RenderTexture* target = nullptr;
    };
    const Property* Find(std::string_view name) const;
    Property* Slot(std::string_view name, PropertyType type);
    void Recompute() const;

    const Shader* shader_;
    std::vector<Property> properties_;
    uint64_t revision_ = 0;
    uint64_t id_;
    mutable uint64_t stateRevision_ = ~uint64_t{0};
    mutable MaterialState state_;
};
