#pragma once
// ScaleBtnEffect: a marker component that Helper::AddScaleBtn puts on a button; it has no behaviour.
#include "core/component.h"

class ScaleBtnEffect : public Component {};
