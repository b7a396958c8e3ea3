/*
 * Registers ButtonEffect as derived from Rotation, adding nothing of its own.
 */
#include "Script/Utility/ButtonEffect.h"

#include "core/reflection.h"

BD_REGISTER_COMPONENT(ButtonEffect) {
    r.Inherits<Rotation>();
}
