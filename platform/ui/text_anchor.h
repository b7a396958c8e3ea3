#pragma once
// TextAnchor: where a text sits in its rectangle, or where a layout group packs its children.
#include "core/math.h"
#include "ui/enum_field.h"

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// The anchor as a fraction of the free space: x 0 left, 1 right; y 0 bottom, 1 top.
constexpr Vector2 AlignmentFraction(TextAnchor a) {
    const int i = static_cast<int>(a);
    return {(i % 3) * 0.5f, 1.0f - (i / 3) * 0.5f};
}

template <>
struct EnumNames<TextAnchor> {
    static constexpr const char* kind =
        "text anchor: \"UpperLeft\", \"UpperCenter\", \"UpperRight\", \"MiddleLeft\", \"MiddleCenter\", "
        "\"MiddleRight\", \"LowerLeft\", \"LowerCenter\" or \"LowerRight\"";
    static constexpr EnumItem<TextAnchor> items[] = {
        {TextAnchor::UpperLeft, "UpperLeft"},       {TextAnchor::UpperCenter, "UpperCenter"},
        {TextAnchor::UpperRight, "UpperRight"},     {TextAnchor::MiddleLeft, "MiddleLeft"},
        {TextAnchor::MiddleCenter, "MiddleCenter"}, {TextAnchor::MiddleRight, "MiddleRight"},
        {TextAnchor::LowerLeft, "LowerLeft"},       {TextAnchor::LowerCenter, "LowerCenter"},
        {TextAnchor::LowerRight, "LowerRight"},
    };
};
