/*
 * A tap reads the stored counter, sets the scale from its parity, lets that scale decide about the
 * ad, and then advances the counter.
 */
#include "Scripts/rewardedManager.h"

#include "Scripts/MaxMediationManager.h"
#include "Scripts/PrefsKeys.h"
#include "core/reflection.h"
#include "core/transform.h"

BD_REGISTER_COMPONENT(rewardedManager) {
    r.Method("OnMouseDown", &rewardedManager::OnMouseDown);
    r.Method("rev", &rewardedManager::rev);
}

void rewardedManager::OnMouseDown() {
    const int n = PrefsKeys::cn.Get();
    transform()->SetLocalScale(n % 2 == 0 ? Vector3{2, 2, 2} : Vector3{0, 0, 0});
    if (transform()->localScale().x > 0)
        MaxMediationManager::Instance()->ShowRewardedAd(this, &rewardedManager::rev);
    // Advanced on both branches, so the next tap takes the other one: 4 shows, 5 hides.
    PrefsKeys::cn.Set(n + 1);
}

void rewardedManager::rev() {
    transform()->SetLocalScale({0, 0, 0});
}
