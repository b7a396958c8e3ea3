#pragma once
// Rotation: turns its node by 5 degrees about its own z axis, once, when the scene starts.
#include "core/component.h"

class Rotation : public Component {
  public:
    void Start() override;
};
