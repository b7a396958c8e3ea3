#pragma once
// FortuneWheelManager: the daily fortune wheel of the main menu's spin screen. A spin turns the wheel
// six full turns plus one of eight sectors, drawn at random, over 4 s on a smootherstep curve, and pays
// the prize of the sector it stops on (50 to 400 gems). The first spin of an installation is free; its
// prize puts the ad badge on the menu's wheel button for good, and every later spin waits for a
// rewarded ad. The component also keeps the time of the next daily spin, 24 h after the last reward,
// in "SavedDate", and counts it down while the menu is open.
//
// The first prize writes "SpinFlag" and "SpinOneTime" at once, with the prize, so that a reset of the
// daily time during the congratulation cannot leave the next spin free; and such a reset counts the
// prize onto the gem counter at once, so that the counter never falls behind the wallet.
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
    // The rewarded ad's action of a paid spin: the spin starts.
    void CompleteMethod();
    void WheelSpin();
    void GiveAwardByAngle();
    Routine CongratsAnimation();
    void GetReward();
    Routine CheckTimer();
    void SpinPanelOn(Ref<GameObject> popup);

  private:
    // Writes `ourGems` into the gem counter.
    void ShowCount();

    int uncounted_ = 0;  // a prize paid whose congratulation has not counted it up on the counter yet
};
