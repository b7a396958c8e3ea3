#pragma once
// The one table of the C++ types the engine has met, by std::type_index: each type's dense number (what
// component lookups index their tables by, core/component_cast.h) and, for a registered component type,
// its TypeInfo (core/reflection.h). Filled while types register at start-up and as components are
// attached, on the main thread.
#include <cstdint>
#include <typeindex>

class TypeInfo;

struct TypeIdentity {
    uint32_t number = 0;             // dense: 0, 1, 2, ... in the order the types are met
    const TypeInfo* info = nullptr;  // null for a type never registered (such as a test fixture)
};

// The type's entry, made with the next number on first use.
TypeIdentity& IdentityOf(std::type_index type);
// The type's entry; null for a type not met yet.
const TypeIdentity* FindIdentity(std::type_index type);
