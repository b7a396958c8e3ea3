/*
 * Registers the four markers with reflection, with no fields or methods to expose.
 */
#include "Script/Utility/ArrowEffects.h"

#include "core/reflection.h"

BD_REGISTER_COMPONENT(RightArrow) {}
BD_REGISTER_COMPONENT(DownArrowEffect1) {}
BD_REGISTER_COMPONENT(DownArrowEffect) {}
BD_REGISTER_COMPONENT(LeftArrowEffect) {}
