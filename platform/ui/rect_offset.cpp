/*
 * Converts layout padding between JSON and RectOffset, reading an array of four or an object keyed
 * by side and writing the array.
 */
#include "ui/rect_offset.h"

#include "core/json.h"

bool FieldTraits<RectOffset>::Read(const Json& j, RectOffset& out, LoadContext& ctx) {
    static constexpr const char* names[] = {"left", "right", "top", "bottom"};
    // Filled separately and copied to out only on success, so a bad value leaves out unchanged.
    RectOffset read;
    // Same order as names, so one index serves both: [4, 8, 2, 6] gives left 4, right 8, top 2,
    // bottom 6.
    int* sides[] = {&read.left, &read.right, &read.top, &read.bottom};
    if (j.is_array() && j.size() == 4) {
        for (size_t i = 0; i < 4; ++i)
            if (!FieldTraits<int>::Read(j[i], *sides[i], ctx)) return false;
    } else if (j.is_object()) {
        for (const auto& [key, value] : j.items()) {
            size_t i = 0;
            while (i < 4 && key != names[i]) ++i;
            if (i == 4) {
                ctx.Error("unknown padding side \"" + key + "\" (left, right, top, bottom)");
                return false;
            }
            if (!FieldTraits<int>::Read(value, *sides[i], ctx)) return false;
        }
    } else {
        ctx.Error("expected padding as [left, right, top, bottom] or an object with those keys");
        return false;
    }
    out = read;
    return true;
}

void FieldTraits<RectOffset>::Write(const RectOffset& v, Json& out) {
    out = Json::array({v.left, v.right, v.top, v.bottom});
}
