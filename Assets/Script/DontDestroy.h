#pragma once
// DontDestroy: keeps its object alive across scene loads from its scene's start on. An object of the
// same name that is already kept with a DontDestroy of its own wins: the newcomer's whole object is
// destroyed as it wakes (before any of its Starts), so reloading the scene that carries it (the
// splash, reloaded by the no-network panel's Retry) never adds a second copy.
#include "core/component.h"

class DontDestroy : public Component {
  public:
    void Awake() override;
    void Start() override;
};
