#pragma once
// ButtonEffect: the button's own name for the fixed turn of Rotation (5 degrees about its own z axis,
// once, when the scene starts).
#include "Script/Utility/Rotation.h"

class ButtonEffect : public Rotation {};
