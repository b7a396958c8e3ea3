#pragma once
// Scene values of enumerations: an enumeration E is read and written by the names listed in
// EnumNames<E>, which each enumeration of the UI specialises:
//
//   template <> struct EnumNames<Image::Type> {
//       static constexpr const char* kind = "image type: \"Simple\" or \"Filled\"";
//       static constexpr std::pair<Image::Type, const char*> items[] = {{Image::Type::Simple, "Simple"},
//       ...};
//   };
#include <string>
#include <utility>

#include "core/reflection.h"

template <class E>
struct EnumNames;

template <class E>
requires std::is_enum_v<E> && requires {
    EnumNames<E>::items;
}
struct FieldTraits<E> {
    static constexpr const char* kind = EnumNames<E>::kind;
    static bool Read(const Json& j, E& out, LoadContext& ctx) {
        if (const std::string* name = JsonText(j))
            for (const auto& [value, itemName] : EnumNames<E>::items)
                if (*name == itemName) {
                    out = value;
                    return true;
                }
        ctx.Error(std::string("expected a ") + kind);
        return false;
    }
    static void Write(E v, Json& out) {
        for (const auto& [value, itemName] : EnumNames<E>::items)
            if (value == v) return SetJsonText(out, itemName);
        SetJsonNull(out);
    }
};
