#pragma once
// The ad requests of the reward screens, through the ad manager. A rewarded ad's `reward` runs once
// when the ad grants its reward, and only while `owner` still exists: a reward that arrives after its
// scene was left does nothing. Nothing runs when no ad is ready or the ad is closed early.
//
//   AdRequests::ShowRewarded(this, [this] { CompleteMethod(); });
#include <functional>

class Component;

namespace AdRequests {
void ShowRewarded(Component* owner, std::function<void()> reward);
void ShowInterstitial();
}  // namespace AdRequests
