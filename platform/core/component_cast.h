#pragma once
// Looking a component up by type ("is this component a T?") happens many times a frame. A failed
// dynamic_cast walks the class hierarchy comparing type names, so the answer is worked out once per
// pair of concrete type and T and then read from a table: each attached component carries a dense
// number for its concrete type, and each T keeps the pointer adjustment (or "not a T") per number.
// The engine runs on one thread; the tables are filled there.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <typeinfo>
#include <vector>

#include "core/component.h"

// The dense number of a concrete component type (the same number for the same type every time).
uint32_t ConcreteComponentType(const std::type_info& type);

template <class T>
T* ComponentAs(Component* c) {
    constexpr std::ptrdiff_t kUnknown = std::numeric_limits<std::ptrdiff_t>::min();
    constexpr std::ptrdiff_t kNotAT = kUnknown + 1;
    // One table per T: the offset from the Component to its T part, by concrete type.
    static std::vector<std::ptrdiff_t> offsets;
    const uint32_t id = c->concreteType();
    if (id >= offsets.size()) offsets.resize(id + 1, kUnknown);
    std::ptrdiff_t& offset = offsets[id];
    if (offset == kUnknown) {
        T* t = dynamic_cast<T*>(c);
        offset = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : kNotAT;
    }
    return offset == kNotAT ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
}
