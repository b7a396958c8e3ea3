#pragma once
// rewardedManager: a tappable gift (a world node with a tap collider, or a UI button bound to its
// OnMouseDown) that offers a rewarded ad on every
// other tap, counted across runs in "cn": an even count shows it at scale 2 and asks for an ad, an odd
// count hides it. A granted reward only hides the gift.
#include "core/component.h"
#include "ui/mouse_handler.h"

class rewardedManager : public Component, public IMouseHandler {
  public:
    void OnMouseDown() override;
    // The rewarded ad's action.
    void rev();
};
