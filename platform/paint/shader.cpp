/*
 * Keeps shaders in one registry keyed by name and checks a program before it gets in. Register
 * asks Refusal for a reason to reject, logs it if there is one, and otherwise moves the program
 * into a heap-allocated Shader whose address Find returns later. Nothing here removes an entry, so
 * these pointers stay valid until the registry is destroyed at exit.
 */
#include "paint/shader.h"

#include <map>
#include <memory>

#include "core/log.h"

namespace {
// A function-local static is built on first use, so static initialisers that register shaders find
// it ready in whatever order they run. std::less<> lets Find look up a string_view without
// building a string.
std::map<std::string, std::unique_ptr<Shader>, std::less<>>& Registry() {
    static std::map<std::string, std::unique_ptr<Shader>, std::less<>> registry;
    return registry;
}

bool IsTextureProperty(const ShaderProgram& program, const std::string& name) {
    for (const ShaderProperty& p : program.properties)
        if (p.name == name) return p.type == PropertyType::Texture;
    return false;
}

// Empty when the program can be registered, else why not.
std::string Refusal(const ShaderProgram& program) {
    if (program.name.empty()) return "it has no name";
    if (!program.prepare || !program.fragment) return "it lacks its prepare or fragment function";
    if (program.samplers.size() > static_cast<size_t>(kMaxSamplers))
        return "it has more than " + std::to_string(kMaxSamplers) + " samplers";
    for (const std::string& s : program.samplers)
        if (!IsTextureProperty(program, s)) return "sampler \"" + s + "\" is not a declared texture property";
    if (Registry().count(program.name)) return "a shader of that name is already registered";
    return {};
}
}  // namespace

std::vector<ShaderProperty> StandardProperties() {
    return {
        {"_Color", PropertyType::Color, 0, Color::white()},
        {"_Alpha", PropertyType::Float, 1},
        {"_BlendSrc", PropertyType::Float, float(BlendFactor::One)},
        {"_BlendDst", PropertyType::Float, float(BlendFactor::Zero)},
        {"_Cutoff", PropertyType::Float, 0},
        {"_CullMode", PropertyType::Float, 2},
    };
}

const Shader* Shader::Register(ShaderProgram program) {
    const std::string refusal = Refusal(program);
    if (!refusal.empty()) {
        Debug::LogError("shader \"" + program.name + "\" not registered: " + refusal);
        return nullptr;
    }
    auto shader = std::make_unique<Shader>(std::move(program));
    const Shader* result = shader.get();
    // The key comes from the new Shader because `program` has been moved from; `result` stays
    // valid, as only the unique_ptr moves into the map.
    Registry().emplace(result->name(), std::move(shader));
    return result;
}

const Shader* Shader::Find(std::string_view name) {
    auto it = Registry().find(name);
    if (it == Registry().end()) {
        Debug::LogError("Shader::Find: no shader named \"" + std::string(name) + "\"");
        return nullptr;
    }
    return it->second.get();
}

const ShaderProperty* Shader::FindProperty(std::string_view name) const {
    for (const ShaderProperty& p : program_.properties)
        if (p.name == name) return &p;
    return nullptr;
}

// The slot is also the bit number in the samplers masks: in "Scribble", "_RenderTex" gives 1,
// while "_MainTex", declared but not sampled, gives -1.
int Shader::SamplerOf(std::string_view textureProperty) const {
    for (size_t i = 0; i < program_.samplers.size(); ++i)
        if (program_.samplers[i] == textureProperty) return static_cast<int>(i);
    return -1;
}
