#pragma once
// Paths other than a straight line from the start value to the end value: jumps, punches and shakes.
// Each is an offset added to the straight path at the eased fraction e; all of them are zero at e = 1.
#include <cstdint>

#include "tween/tween_value.h"

enum class TweenShape : uint8_t {
    Line,   // start + (end - start) * e
    Jump,   // the line plus `count` arcs of height `power` on y
    Punch,  // `amount` swung back and forth `count` half swings, fading; `elasticity` scales the back swings
    Shake,  // random xy offsets of up to `power`, fading, `count` shakes
};

struct TweenShapeParams {
    TweenValue amount;
    float power = 0;
    int count = 1;
    float elasticity = 1;
    uint32_t seed = 0;
};

// The offset of the shape from the straight path at the eased fraction e.
TweenValue ShapeOffset(TweenShape shape, const TweenShapeParams& p, double e);
