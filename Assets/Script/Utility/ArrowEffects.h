#pragma once
// Marker components of the scenes' arrow decorations; they have no fields and no behaviour.
#include "core/component.h"

class RightArrow : public Component {};
class DownArrowEffect1 : public Component {};
class DownArrowEffect : public Component {};
class LeftArrowEffect : public Component {};
