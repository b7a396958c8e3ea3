/*
 * Runs the popup that trades a rewarded ad for gems. Opening scales the card up, and both answers
 * shrink it and hide the panel half a second later. Accepting also hands CompleteMethod to the ad
 * manager, which credits the gems and then animates the counter.
 */
#include "Scripts/WatchAdsToWinCoins.h"

#include <memory>
#include <string>

#include "Scripts/DressUp_Scene_Rig.h"
#include "Scripts/GemWallet.h"
#include "Scripts/MaxMediationManager.h"
#include "Scripts/PrefsKeys.h"
#include "Scripts/SoundManager.h"
#include "core/reflection.h"
#include "core/transform.h"
#include "tween/tween.h"
#include "ui/text.h"

BD_REGISTER_COMPONENT(WatchAdsToWinCoins) {
    r.Field("watchAdsPanel", &WatchAdsToWinCoins::watchAdsPanel);
    r.Field("gembar", &WatchAdsToWinCoins::gembar);
    r.Method("WatchAdToWin", &WatchAdsToWinCoins::WatchAdToWin);
    r.Method("Yes", &WatchAdsToWinCoins::Yes);
    r.Method("No", &WatchAdsToWinCoins::No);
    r.Method("CompleteMethod", &WatchAdsToWinCoins::CompleteMethod);
}

using DressUpRig::Child;

void WatchAdsToWinCoins::WatchAdToWin() {
    SoundManager* sound = SoundManager::Instance();
    sound->Play(sound->profileBtn);
    // The tap sound has already played by now, so a missing panel only skips the popup.
    if (!watchAdsPanel) return;
    watchAdsPanel->SetActive(true);
    sound->Play(sound->leftIcons);
    if (GameObject* card = Child(watchAdsPanel, 0))
        card->transform()->DOScale(1.0f, 0.5f).SetEase(Ease::OutBack);
}

// The 0.5 s here must match the wait in HideAfterShrink; a shorter wait would cut the animation
// off.
void WatchAdsToWinCoins::ShrinkCard() {
    if (GameObject* card = Child(watchAdsPanel, 0))
        card->transform()->DOScale(0.0f, 0.5f).SetEase(Ease::InBack);
}

void WatchAdsToWinCoins::Yes() {
    SoundManager* sound = SoundManager::Instance();
    sound->Play(sound->bottomPanelBtns);
    ShrinkCard();
    // Started without being awaited, so the ad is requested in this same call while the card is
    // still shrinking.
    StartCoroutine(HideAfterShrink());
    MaxMediationManager::Instance()->ShowRewardedAd(this, &WatchAdsToWinCoins::CompleteMethod);
}

Routine WatchAdsToWinCoins::No() {
    SoundManager* sound = SoundManager::Instance();
    sound->Play(sound->bottomPanelBtns);
    sound->Play(sound->leftIcons);
    ShrinkCard();
    co_await HideAfterShrink();
}

Routine WatchAdsToWinCoins::HideAfterShrink() {
    co_await WaitForSeconds(0.5f);
    DressUpRig::SetActive(watchAdsPanel, false);
}

void WatchAdsToWinCoins::CompleteMethod() {
    DressUpRig::SetActive(watchAdsPanel, false);
    // Read before Add, so that the count starts from the old total: with 1200 before and 1700
    // returned, the text runs from 1200 to 1700.
    const int before = PrefsKeys::GemsTotal.Get();
    const int after = GemWallet::Add(500);
    SoundManager* sound = SoundManager::Instance();
    sound->Play(sound->scoreCalculate);
    // The tween's callbacks run after this method returns, so they share ownership of the number;
    // a plain local would be gone by then.
    auto shown = std::make_shared<int>(before);
    Tween::To(
        this, [shown] { return *shown; }, [shown](int v) { *shown = v; }, after, 0.5f)
        .OnUpdate([this, shown] {
            GameObject* count = Child(gembar, 1);
            if (Text* text = count ? count->GetComponent<Text>() : nullptr)
                text->text = std::to_string(*shown);
        });
}
