#pragma once
// Names of enumeration values, kept in one form: a table of {value, name} items, read both ways.
//
//   constexpr EnumItem<AdmobErrorCode> kAdmobErrors[] = {{AdmobErrorCode::NoFill, "NoFill"}, ...};
//   NameIn(kAdmobErrors, code, "InternalError");  // the name, or that for a value not listed
//   ValueIn(kAdmobErrors, "NoFill");              // the value, or nothing for another text
//
// An enumeration with one naming gives its table as EnumNames<E>::items, with a `kind` that describes
// the names for messages; EnumName and EnumFromName read it, and scene files read and write such an
// enumeration by those names (ui/enum_field.h):
//
//   template <> struct EnumNames<Image::Type> {
//       static constexpr const char* kind = "image type: \"Simple\" or \"Filled\"";
//       static constexpr EnumItem<Image::Type> items[] = {{Image::Type::Simple, "Simple"}, ...};
//   };
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

template <class E>
using EnumItem = std::pair<E, std::string_view>;

enum class LetterCase { Exact, Any };

template <class E, size_t N>
constexpr std::string_view NameIn(const EnumItem<E> (&items)[N], E value, std::string_view otherwise = "?") {
    for (const auto& [v, name] : items)
        if (v == value) return name;
    return otherwise;
}

template <class E, size_t N>
constexpr std::optional<E> ValueIn(const EnumItem<E> (&items)[N], std::string_view name,
                                   LetterCase letters = LetterCase::Exact) {
    constexpr auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (const auto& [v, item] : items) {
        if (item.size() != name.size()) continue;
        bool same = true;
        for (size_t i = 0; same && i < item.size(); ++i)
            same = letters == LetterCase::Exact ? item[i] == name[i] : lower(item[i]) == lower(name[i]);
        if (same) return v;
    }
    return std::nullopt;
}

template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::items;
};

// The value's name in its table ("?" for a number outside the enumeration).
template <NamedEnum E>
std::string EnumName(E value) {
    return std::string(NameIn(EnumNames<E>::items, value));
}

// The value named `name`, letters compared without regard to case; nothing for any other text.
template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    return ValueIn(EnumNames<E>::items, name, LetterCase::Any);
}
