/*
 * Keeps one table from C++ type to identity, which IdentityOf fills on demand and FindIdentity
 * only reads.
 */
#include "core/type_identity.h"

#include <unordered_map>

namespace {
std::unordered_map<std::type_index, TypeIdentity>& Table() {
    static std::unordered_map<std::type_index, TypeIdentity> table;
    return table;
}
}  // namespace

// The returned reference stays valid as the table grows, since unordered_map does not move its
// elements when it rehashes.
TypeIdentity& IdentityOf(std::type_index type) {
    auto& table = Table();
    // Read before the insertion: the first type gets 0, the second 1. For a known type try_emplace
    // ignores it.
    const auto number = static_cast<uint32_t>(table.size());
    return table.try_emplace(type, TypeIdentity{number, nullptr}).first->second;
}

const TypeIdentity* FindIdentity(std::type_index type) {
    const auto& table = Table();
    const auto found = table.find(type);
    return found == table.end() ? nullptr : &found->second;
}
