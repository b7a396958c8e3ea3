#pragma once
// AdSampleController: the ad sample scene's controller (no game flow loads the scene). Its rewarded
// button asks the ad manager for a rewarded ad and counts the rewards earned on its label; the other
// buttons of the scene call the ad manager directly.
#include "core/component.h"
#include "core/ref.h"
#include "ui/text.h"

class AdSampleController : public Component {
  public:
    Ref<Text> rewardsLabel;  // "Rewards: N"
    int rewards = 0;

    void WatchRewarded();
    void OnRewardEarned();

    void Start() override;

  private:
    void ShowRewards();
};
