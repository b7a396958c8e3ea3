#pragma once
// Animator: the switch of a node's scene animation. The game enables it to start the animation it
// names; it plays while it is enabled on an active object.
#include <string>

#include "core/component.h"

class Animator : public Component {
  public:
    std::string controller;

    bool isPlaying() const { return isActiveAndEnabled(); }
};
