/*
 * Converts shader fields to and from scene JSON by registered name, with null standing for no
 * shader.
 */
#include "Painter/PaintV1/Script/Core/ShaderField.h"
#include "core/json.h"

bool FieldTraits<const Shader*>::Read(const Json& j, const Shader*& out, LoadContext& ctx) {
    if (j.is_null()) {
        out = nullptr;
        return true;
    }
    if (!j.is_string()) {
        ctx.Error(std::string("expected a ") + kind);
        return false;
    }
    const std::string name = j.get<std::string>();
    // Assigned before the check, so an unknown name leaves the field null as well as reporting the
    // error.
    out = Shader::Find(name);
    if (out) return true;
    ctx.Error("no shader is registered as \"" + name + "\"");
    return false;
}

void FieldTraits<const Shader*>::Write(const Shader* v, Json& out) {
    out = v ? Json(v->name()) : Json(nullptr);
}
