#pragma once
// FinalScene: places masks. AddMask plays the "eatingsound" object's audio and puts a copy of the
// scene object "DepthMask" at a world position.
#include "core/component.h"

class FinalScene : public Component {
  public:
    void AddMask(float x, float y);
};
