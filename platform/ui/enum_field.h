#pragma once
// Scene values of enumerations: an enumeration E with a table of names (EnumNames<E>, core/enum_names.h)
// is read and written by those names, exactly as written there.
#include <string>

#include "core/enum_names.h"
#include "core/reflection.h"

template <NamedEnum E>
struct FieldTraits<E> {
    static constexpr const char* kind = EnumNames<E>::kind;
    static bool Read(const Json& j, E& out, LoadContext& ctx) {
        if (const std::string* name = JsonText(j))
            if (const std::optional<E> value = ValueIn(EnumNames<E>::items, *name)) {
                out = *value;
                return true;
            }
        ctx.Error(std::string("expected a ") + kind);
        return false;
    }
    static void Write(E v, Json& out) {
        for (const auto& [value, name] : EnumNames<E>::items)
            if (value == v) return SetJsonText(out, name);
        SetJsonNull(out);
    }
};
