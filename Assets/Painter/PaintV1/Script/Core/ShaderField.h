#pragma once
// Scene values of shader fields: the name of a registered shader program ("Paint", "Scribble") or null.
// An unknown name is an error of the scene file.
#include "core/reflection.h"
#include "paint/shader.h"

template <>
struct FieldTraits<const Shader*> {
    static constexpr const char* kind = "shader name (\"Paint\", \"Scribble\") or null";
    static bool Read(const Json& j, const Shader*& out, LoadContext& ctx);
    static void Write(const Shader* v, Json& out);
};
