#pragma once
// BgSoundScript: starts the scene's "s_bg" music when its scene starts, unless it already sounds, and
// keeps its own object across scene loads.
#include "core/component.h"

class BgSoundScript : public Component {
  public:
    void Start() override;
};
