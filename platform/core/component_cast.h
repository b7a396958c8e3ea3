#pragma once
// Looking a component up by type ("is this component a T?") happens many times a frame. A failed
// dynamic_cast walks the class hierarchy comparing type names, so the answer is worked out once per
// pair of concrete type and T and then read from a table: each attached component carries the dense
// number of its concrete type (core/type_identity.h), and each T keeps the pointer adjustment (or
// "not a T") per number.
// The engine runs on one thread; the tables are filled there.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/component.h"

namespace component_cast {
constexpr std::ptrdiff_t kUnknown = std::numeric_limits<std::ptrdiff_t>::min();
constexpr std::ptrdiff_t kNotAT = kUnknown + 1;

// One table per T: the offset from the Component to its T part, by concrete type.
template <class T>
inline std::vector<std::ptrdiff_t> offsets;

// The first question about a concrete type, answered by a dynamic_cast and written to T's table (kept
// out of line, so that the table read inlines where components are looked up).
template <class T>
[[gnu::noinline]] std::ptrdiff_t Learn(Component* c) {
    const uint32_t id = c->concreteType();
    if (id >= offsets<T>.size()) offsets<T>.resize(id + 1, kUnknown);
    T* t = dynamic_cast<T*>(c);
    return offsets<T>[id] = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : kNotAT;
}
}  // namespace component_cast

template <class T>
T* ComponentAs(Component* c) {
    using namespace component_cast;
    const uint32_t id = c->concreteType();
    std::ptrdiff_t offset = id < offsets<T>.size() ? offsets<T>[id] : kUnknown;
    if (offset == kUnknown) offset = Learn<T>(c);
    return offset == kNotAT ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
}
