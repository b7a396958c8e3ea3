/*
 * Parses into a plain float first, so that the assignment to `out` clamps: 1.5 loads as 1.
 */
#include "ui/clamped01.h"

bool FieldTraits<Clamped01>::Read(const Json& j, Clamped01& out, LoadContext& ctx) {
    float value = 0;
    if (!NumberToFloat(j, value)) {
        ctx.Error(j.is_number() ? kFloatRangeError : "expected a number from 0 to 1");
        return false;
    }
    out = value;
    return true;
}
