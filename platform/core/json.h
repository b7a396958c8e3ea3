#pragma once
// The JSON type in full, for code that reads, builds or compares values (core/reflection.h only
// declares it).
#include <nlohmann/json.hpp>

#include "core/reflection.h"

// `v` as its FieldTraits write it.
template <class T>
Json FieldJson(const T& v) {
    Json out;
    FieldTraits<T>::Write(v, out);
    return out;
}
