/*
 * Numbers component types from 0 in the order they are first asked about.
 */
#include "core/component_cast.h"

#include <typeindex>
#include <unordered_map>

uint32_t ConcreteComponentType(const std::type_info& type) {
    static std::unordered_map<std::type_index, uint32_t> numbers;
    return numbers.try_emplace(std::type_index(type), static_cast<uint32_t>(numbers.size())).first->second;
}
