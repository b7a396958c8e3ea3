#pragma once
// FortuneWheelManager: the daily fortune wheel of the main menu's spin screen. A spin turns the wheel
// six full turns plus one of eight sectors, drawn at random, over 4 s on a smootherstep curve, and pays
// the prize of the sector it stops on (50 to 400 gems). The first spin of an installation is free; its
// prize puts the ad badge on the menu's wheel button for good, and every later spin waits for a
// rewarded ad. The component also keeps the time of the next daily spin, 24 h after the last reward,
// in "SavedDate", and counts it down while the menu is open.
//
// A spin's prize is decided and stored the moment the spin is paid for (the free spin's tap, or the
// rewarded ad's reward), in one change with the first spin's flags and the next daily time; the wheel
// then turns, once the ad has gone, to the sector drawn, and the spin screen cannot be closed while it
// does (Turning). The gem counter counts up to the wallet as it is when the count starts.
#include <vector>

#include "core/component.h"
#include "core/game_object.h"
#include "core/ref.h"
#include "core/routine.h"

class FortuneWheelManager : public Component {
  public:
    std::vector<float> _sectorsAngles;   // 45, 90, ..., 360 degrees, filled at each spin
    float _finalAngle = 0;               // where the current spin ends (degrees, negative)
    float _startAngle = 0;               // where it starts: the rest of the last one, in (-360, 0]
    float _currentLerpRotationTime = 0;  // seconds since the spin started, held at 4 after it
    bool helper = false;                 // a spin's prize is still to be paid
    Ref<GameObject> Circle;              // the wheel, turned about z
    Ref<GameObject> spinScreen;          // 0, 1 panels; 2 spin button; 3 prize text; 4 hint
    Ref<GameObject> gembar;              // child 1 the gem count text
    Ref<GameObject> SpinBtn;             // the menu's wheel button; child 0 its ad badge
    int achievedGems = 0;                // the last prize
    int ourGems = 0;                     // the count the gem counter shows

    void Start() override;
    void Update() override;

    void TurnWheel();
    // A spin is paid for and has not come to rest yet (waiting for its ad to go, or turning).
    bool Turning() const;
    // The rewarded ad's action of a paid spin: the spin starts.
    void CompleteMethod();
    // Decides and pays the prize, then turns the wheel to it (after a rewarded ad: once the ad has gone).
    void WheelSpin(bool afterAd = false);
    void GiveAwardByAngle();
    Routine CongratsAnimation();
    void GetReward();
    Routine CheckTimer();
    void SpinPanelOn(Ref<GameObject> popup);

  private:
    // Writes `ourGems` into the gem counter.
    void ShowCount();
    Routine Turn(float finalAngle, bool afterAd);

    int uncounted_ = 0;          // gems paid that the gem counter has not counted up yet
    bool startPending_ = false;  // a spin is paid for and has not started turning yet
};
