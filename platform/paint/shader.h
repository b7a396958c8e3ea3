#pragma once
// Shader: a named fragment program with the properties its materials carry, registered from C++.
//
// A program is two plain functions. `prepare` runs once per draw (and only again after the material
// changed): it turns the material's properties into 8-bit constants and says which samplers the draw
// reads. `fragment` shades a run of fragments: for each sampler it reads it gets the run's texels
// (RGBA8, one per fragment, in order) and writes one RGBA8 fragment per position. The renderer applies
// "_Cutoff" and the blend factors of the material afterwards, for every program alike.
//
// A fragment function must be a pure function of its constants and of the texels of the samplers that
// `prepare` marked as read. The renderer relies on that: when a draw reads a single sampler, it may
// shade each texel of that texture once and reuse the result for later draws of the same texture with
// the same material (stamps of one pen along a stroke).
//
// The engine's programs are "Paint" and "Scribble" (paint_shader.h, scribble_shader.h).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/math.h"
#include "paint/blend_factor.h"

class Material;

inline constexpr int kMaxSamplers = 4;

enum class PropertyType { Float, Color, Texture };

// A property a shader declares, with the value a material has until it is set.
struct ShaderProperty {
    std::string name;
    PropertyType type = PropertyType::Float;
    float defaultFloat = 0;
    Color defaultColor = Color::white();
    // Textures: the texel a sampler reads while no texture is set (RGBA8).
    std::array<uint8_t, 4> defaultTexel{255, 255, 255, 255};
};

// What `prepare` hands to `fragment` for one draw.
struct FragmentConstants {
    std::array<uint8_t, 16> k{};  // the program's own constants
    uint32_t samplers = 0;        // bit s: sampler s is read by this draw
};

using FragmentFunction = void (*)(const FragmentConstants& constants,
                                  const uint8_t* const texels[kMaxSamplers], uint8_t* out, int count);
// `source` and `destination` are the material's blend factors (a program may shade differently for
// premultiplied colour, One and OneMinusSrcAlpha).
using PrepareFunction = void (*)(const Material& material, BlendFactor source, BlendFactor destination,
                                 FragmentConstants& out);

struct ShaderProgram {
    std::string name;
    std::vector<ShaderProperty> properties;
    // The texture properties bound to sampler slots 0, 1, ...; each must also be declared above.
    std::vector<std::string> samplers;
    // Bit s: the fragment's alpha is zero wherever sampler s reads alpha zero. Draws use it to skip
    // the parts of a render target that nothing was drawn into.
    uint32_t alphaSamplers = 0;
    PrepareFunction prepare = nullptr;
    FragmentFunction fragment = nullptr;
};

// The properties every material has: "_Color" (white), "_Alpha" (1), "_BlendSrc" (One), "_BlendDst"
// (Zero), "_Cutoff" (0) and "_CullMode" (2, Back). Programs start their list with these.
std::vector<ShaderProperty> StandardProperties();

class Shader {
  public:
    // Adds a program under its name and returns its shader. A program without a name or functions,
    // with too many samplers, or a sampler that is not a declared texture property is refused (logged,
    // null); a second program of the same name replaces nothing and returns null.
    static const Shader* Register(ShaderProgram program);
    // The shader registered under `name`; null, with a logged error, when there is none.
    static const Shader* Find(std::string_view name);

    const std::string& name() const { return program_.name; }
    const ShaderProgram& program() const { return program_; }
    // The declared property of that name, or null.
    const ShaderProperty* FindProperty(std::string_view name) const;
    // The sampler slot bound to a texture property, or -1.
    int SamplerOf(std::string_view textureProperty) const;

    explicit Shader(ShaderProgram program) : program_(std::move(program)) {}
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

  private:
    ShaderProgram program_;
};
