/*
 * Registers the marker type by name; it has no fields or methods to expose.
 */
#include "Script/Utility/ScaleBtnEffect.h"

#include "core/reflection.h"

BD_REGISTER_COMPONENT(ScaleBtnEffect) {}
