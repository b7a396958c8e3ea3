#pragma once
// Rotstion: turns its node by -rotationvalue degrees about its own z axis, once, when the scene starts;
// later changes of rotationvalue have no effect.
#include "core/component.h"

class Rotstion : public Component {
  public:
    float rotationvalue = 0;  // degrees

    void Start() override;
};
