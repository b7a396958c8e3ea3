/*
 * Keeps the count and its label in step: Start shows the initial value, and each earned reward
 * adds one and redraws.
 */
#include "Scripts/AdSampleController.h"

#include <string>

#include "Scripts/MaxMediationManager.h"
#include "core/reflection.h"

BD_REGISTER_COMPONENT(AdSampleController) {
    r.Field("rewardsLabel", &AdSampleController::rewardsLabel);
    r.Field("rewards", &AdSampleController::rewards);
    r.Method("WatchRewarded", &AdSampleController::WatchRewarded);
}

void AdSampleController::Start() {
    ShowRewards();
}

void AdSampleController::WatchRewarded() {
    // Only passes the callback on; the count changes in OnRewardEarned, not when the button is
    // pressed.
    MaxMediationManager::Instance()->ShowRewardedAd(this, &AdSampleController::OnRewardEarned);
}

void AdSampleController::OnRewardEarned() {
    ++rewards;
    ShowRewards();
}

void AdSampleController::ShowRewards() {
    if (rewardsLabel) rewardsLabel->text = "Rewards: " + std::to_string(rewards);
}
