/*
 * Converts a Clamped01 to and from JSON; a failed read is reported to the context and leaves the
 * target value untouched.
 */
#include "ui/clamped01.h"

#include "core/json.h"

bool FieldTraits<Clamped01>::Read(const Json& j, Clamped01& out, LoadContext& ctx) {
    float value = 0;
    if (!NumberToFloat(j, value)) {
        ctx.Error(j.is_number() ? kFloatRangeError : "expected a number from 0 to 1");
        return false;
    }
    out = value;
    return true;
}

void FieldTraits<Clamped01>::Write(Clamped01 v, Json& out) {
    out = static_cast<float>(v);
}
