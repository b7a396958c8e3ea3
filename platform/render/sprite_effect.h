#pragma once
// SpriteEffect: a shader effect drawn over the node's sprite (the lightning bolts of the versus
// screen), shown while the component is enabled on an active object.
#include <string>

#include "core/component.h"

class SpriteEffect : public Component {
  public:
    std::string kind = "lightning";
    float intensity = 1.0f;

    bool isShowing() const { return isActiveAndEnabled(); }
};
