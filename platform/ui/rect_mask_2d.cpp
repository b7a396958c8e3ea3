/*
 * Registers the mask as a component without any reflected fields.
 */
#include "ui/rect_mask_2d.h"

#include "core/reflection.h"

BD_REGISTER_COMPONENT(RectMask2D) {}
