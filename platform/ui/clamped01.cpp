#include "ui/clamped01.h"

bool FieldTraits<Clamped01>::Read(const Json& j, Clamped01& out, LoadContext& ctx) {
    if (!j.is_number()) {
        ctx.Error("expected a number from 0 to 1");
        return false;
    }
    out = j.get<float>();
    return true;
}
