#pragma once
// RectMask2D: clips the nodes below it to its rectangle, for the hit test as for drawing. A scroll
// view's viewport carries one so that items scrolled out of view cannot be tapped.
#include "core/component.h"

class RectMask2D : public Component {};
