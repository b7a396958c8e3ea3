#pragma once
// DontDestroy: keeps its object alive across scene loads from its scene's start on. It does not guard
// against duplicates: every scene that carries one adds another surviving object.
#include "core/component.h"

class DontDestroy : public Component {
  public:
    void Start() override;
};
