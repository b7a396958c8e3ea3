#pragma once
// ADLoading: the countdown badge before a timed interstitial. It ticks once a second; for the last
// three seconds it shows itself (local scale 1), and on the tick that reaches 0 it asks the ad
// framework for the interstitial, hides itself (scale 0) and starts a new countdown of 50 to 59 s.
// The first countdown runs 30 to 39 s from the scene start.
#include "core/component.h"
#include "core/game_object.h"
#include "core/ref.h"

class ADLoading : public Component {
  public:
    Ref<GameObject> Timer;  // carries the text showing the seconds left
    int Seconds = 0;        // seconds left until the next interstitial request

    void Start() override;
    // One second off the countdown.
    void Clock();
};
