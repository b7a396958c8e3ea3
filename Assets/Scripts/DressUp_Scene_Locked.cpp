// The not-enough-gems popup of a locked item: close it, or watch a rewarded ad for 500 gems (the item
// stays locked; a further tap on its lock buys it), or watch one to unlock the item for good without
// spending. The ad manager calls the reward steps back only when the reward was earned.
#include "Scripts/DressUp_Scene.h"
#include "Scripts/DressUp_Scene_Rig.h"
#include "Scripts/GemWallet.h"
#include "Scripts/MaxMediationManager.h"
#include "Scripts/PrefsKeys.h"
#include "Scripts/SoundManager.h"
#include "core/log.h"
#include "ui/button.h"

using namespace DressUpRig;

void DressUp_Scene::Ok_Call_reward() {
    if (!ready_) return;
    MaxMediationManager::Instance()->ShowRewardedAd(this, &DressUp_Scene::OnComplete);
}

void DressUp_Scene::UseForEver() {
    if (!ready_) return;
    MaxMediationManager::Instance()->ShowRewardedAd(this, &DressUp_Scene::OnCompletes);
}

void DressUp_Scene::OnComplete() {
    if (!ready_) return;
    totalReward = GemWallet::Add(500);
    SoundManager::Instance()->Play(SoundManager::Instance()->profileBtn);
    CloseNotEnoughCoins();
    SetText(Child(gemBar, 1), std::to_string(PrefsKeys::GemsTotal.Get()));
}

void DressUp_Scene::OnCompletes() {
    if (!ready_) return;
    Transform* itemButton = GetObj ? GetObj->transform()->parent() : nullptr;
    if (!itemButton) {
        Debug::LogError("DressUp_Scene: the unlock has no locked item to unlock");
        CloseNotEnoughCoins();
        return;
    }
    GetObj->SetActive(false);
    if (auto* button = itemButton->gameObject()->GetComponent<Button>()) button->SetEnabled(true);
    PrefsKeys::SetItemPurchased(itemButton->gameObject()->name());
    SetText(Child(gemBar, 1), std::to_string(PrefsKeys::GemsTotal.Get()));
    CloseNotEnoughCoins();
}
