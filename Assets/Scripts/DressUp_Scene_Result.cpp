// The end of a game: the versus result (banner, glow and bursts for a win or a loss, nothing for a
// tie), the next button, the reward screen with its plain and doubled claims, and the way out to the
// mode selection. A claim pays once: the first one disables both claim buttons.
#include "Script/FirebaseAnalytics.h"
#include "Scripts/DressUp_Scene.h"
#include "Scripts/DressUp_Scene_Rig.h"
#include "Scripts/GemWallet.h"
#include "Scripts/MaxMediationManager.h"
#include "Scripts/PrefsKeys.h"
#include "Scripts/SoundManager.h"
#include "core/log.h"
#include "core/random.h"
#include "core/scene_manager.h"
#include "render/particle_shape.h"
#include "tween/tween.h"
#include "ui/button.h"
#include "ui/image.h"

using namespace DressUpRig;

namespace {
// Children of rewardScreen.
constexpr int kTitle = 0, kRewardPanel = 1, kClaim = 2, kDoubledClaim = 3, kSaveLook = 4;

// The reward amount's text on the reward panel.
GameObject* RewardAmount(GameObject* rewardScreen) {
    return Child(Child(Child(rewardScreen, kRewardPanel), 0), 1);
}

void MoveY(GameObject* node, GameObject* marker, float duration, Ease ease) {
    if (node) node->transform()->DOMoveY(WorldY(marker), duration).SetEase(ease);
}

}  // namespace

Routine DressUp_Scene::FinalResult() {
    if (!ready_) co_return;
    SoundManager* sound = SoundManager::Instance();
    Debug::Log("inFinalResult");
    // The closing burst sparkles over the player: its shape is made while the scores leave.
    if (const ParticleSystem* burst = Child(ParticlesObject, 0)->GetComponent<ParticleSystem>())
        if (const SpriteRenderer* shape = burst->shapeSpriteRenderer.get()) ParticleShape::Prefetch(*shape);
    sound->Play(sound->scoreboxDisappear);
    MoveY(score1, dummyscore1OUT, 0.7f, Ease::OutBack);
    co_await WaitForSeconds(0.5f);

    sound->Play(sound->scoreboxDisappear);
    MoveY(score2, dummyscore2OUT, 0.7f, Ease::OutBack);
    co_await WaitForSeconds(0.3f);

    sound->Play(sound->leftIcons);
    const bool win = ourScore > randomScore;
    const bool loss = ourScore < randomScore;
    if (win || loss) {
        Debug::Log(win ? "YouWin" : "YouLoss");
        randomChar->transform()->DOLocalMove(Vector3(13.4f, 5.5f, 0), 0.7f).SetEase(Ease::OutBack);
        co_await WaitForSeconds(0.7f);

        sound->Play(sound->charappearattheEnd);
        charObj->transform()->DOLocalMove(Vector3(0, 5.5f, 0), 0.7f).SetEase(Ease::OutBack);
        co_await WaitForSeconds(0.7f);

        SetSprite(currentStatusObj, win ? "vs/png/Win" : "vs/png/Lose");
        currentStatusObj->transform()->DOLocalMove(Vector3(0, -8.56f, 0), 0.5f).SetEase(Ease::InOutBack);
        co_await WaitForSeconds(0.5f);

        DOTween::Play("CurrentStatusID");
        sound->Play(sound->currentStatus);
        backLightObj->transform()->DOScale(1.0f, 0.5f).SetEase(Ease::OutBack);
        co_await WaitForSeconds(0.5f);

        DOTween::Play("BackLightID");
        if (win && winningBlast) winningBlast->Play();
    }

    sound->Play(sound->levelUp);
    if (ParticleSystem* burst = Child(ParticlesObject, 0)->GetComponent<ParticleSystem>()) burst->Play();
    sound->Play(sound->bottomBtnsinMainMenu);
    nextObj->SetActive(true);
    nextObj->transform()->DOScale(1.5f, 0.5f).SetEase(Ease::OutBack);
    co_await WaitForSeconds(0.5f);

    DOTween::Play("next_anim");
}

void DressUp_Scene::NextBtn() {
    // VS is set by the first tap: a second one before the button hides would draw the reward again.
    if (!ready_ || VS) return;
    SoundManager::Instance()->Play(SoundManager::Instance()->profileBtn);
    StartCoroutine(NxtBtnCall());
}

Routine DressUp_Scene::NxtBtnCall() {
    if (!ready_) co_return;
    VS = true;
    co_await WaitForSeconds(0.5f);
    StartCoroutine(rewardScreen_Enable());
    nextObj->transform()->DOScale(0.0f, 0);
    nextObj->SetActive(false);
}

Routine DressUp_Scene::rewardScreen_Enable() {
    if (!ready_) co_return;
    SoundManager* sound = SoundManager::Instance();
    if (!VS) {
        reward = Random::RangeInclusive(300, 799);
    } else if (category_1 > category_4) {
        Debug::Log("WinReward");
        reward = Random::RangeInclusive(500, 899);
    } else {
        Debug::Log("LossReward");
        reward = Random::RangeInclusive(100, 199);
    }
    SetText(RewardAmount(rewardScreen), std::to_string(reward));
    rewardScreen->SetActive(true);
    co_await WaitForSeconds(0.1f);

    sound->Play(sound->rewardiconAppear);
    MoveY(Child(rewardScreen, kTitle), dummyRewardText, 0.5f, Ease::Linear);
    co_await WaitForSeconds(0.3f);

    sound->Play(sound->rewardCoinsAppear);
    MoveY(Child(rewardScreen, kRewardPanel), dummyRewardPopUp, 0.5f, Ease::Linear);
    co_await WaitForSeconds(0.3f);

    sound->Play(sound->rewardiconAppear);
    MoveY(Child(rewardScreen, kClaim), dummyClaim, 0.5f, Ease::Linear);
    co_await WaitForSeconds(0.3f);

    const std::string ended = GameManager::Instance()->FModeName.value_or("") + "_end";
    FirebaseAnalytics::LogEvent(ended, ended, "completed");
    MoveY(Child(rewardScreen, kDoubledClaim), dummyClaimReward, 0.5f, Ease::Linear);
    DOTween::Play("rewardID");
    co_await WaitForSeconds(0.5f);

    Debug::Log("Reward on offer: " + std::to_string(reward));
    DOTween::Play("ClaimID");
    // The screen is up: the look can be saved, unless a claim is already leaving the scene.
    if (!claimed_) SetActive(Child(rewardScreen, kSaveLook), true);
    co_await WaitForSeconds(1.0f);

    Child(rewardScreen, kClaim)->transform()->DOScale(1.0f, 0.1f);
}

void DressUp_Scene::DisableClaims() {
    claimed_ = true;
    for (int claim : {kClaim, kDoubledClaim})
        if (auto* button = Child(rewardScreen, claim)->GetComponent<Button>()) button->interactable = false;
    // The screen is being left: the loading bar takes the place of the save button.
    SetActive(Child(rewardScreen, kSaveLook), false);
}

void DressUp_Scene::ClaimBtnCall() {
    if (!ready_ || claimed_) return;
    DisableClaims();
    SoundManager::Instance()->Play(SoundManager::Instance()->claimBtn);
    miniObj->SetActive(true);
    StartCoroutine(ClaimBtn());
}

void DressUp_Scene::PayReward() {
    GemWallet::Add(reward);
}

void DressUp_Scene::FlyGems(GameObject* gemTarget, float flight) {
    SoundManager::Instance()->Play(SoundManager::Instance()->rewardCoinsAppear);
    if (!gemFly) return;
    gemFly->Play();
    gemFly->transform()->DOLocalMove(WorldSpot(gemTarget), flight).SetEase(Ease::Linear);
}

Routine DressUp_Scene::ClaimBtn() {
    if (!ready_) co_return;
    PayReward();
    FlyGems(GemIcon, 0.7f);
    co_await WaitForSeconds(0.7f);

    SetText(Child(gemBar, 1), std::to_string(PrefsKeys::GemsTotal.Get()));
    co_await WaitForSeconds(1.0f);

    GameManager::Instance()->sceneName = "ModeSelection";
    miniObj->SetActive(true);
    GameObject* fill = Child(Child(miniObj, 0), 0);
    Image* bar = fill ? fill->GetComponent<Image>() : nullptr;
    if (bar) bar->fillAmount = 0;
    co_await WaitForSeconds(0.2f);

    if (bar) bar->DOFillAmount(1.0f, 2.0f);
    co_await WaitForSeconds(4.1f);
    co_await WaitForSeconds(0.2f);

    GameManager::Instance()->GameCategory.reset();
    SceneManager::LoadScene("SelectionScene");
}

void DressUp_Scene::claimbtnreward() {
    // Both claims stay open until the ad's reward arrives: with no ad ready the plain claim still works.
    if (!ready_ || claimed_) return;
    MaxMediationManager::Instance()->ShowRewardedAd(this, &DressUp_Scene::CompleteMethod);
}

void DressUp_Scene::CompleteMethod() {
    if (!ready_ || claimed_) return;  // the reward of this screen is already paid
    DisableClaims();
    reward *= 2;
    StartCoroutine(claimr());
}

Routine DressUp_Scene::claimr() {
    if (!ready_) co_return;
    PayReward();
    // The reward is earned while the ad still shows: the gems fly, and the scene is left, once it has
    // gone, so that the player sees the doubled reward reach her counter.
    while (MaxMediationManager::Instance()->IsRewardedAdShowing()) co_await NextFrame{};
    SetText(RewardAmount(rewardScreen), std::to_string(reward));  // the doubled amount the gems carry
    FlyGems(Child(gemBar, 0), 0.5f);
    co_await WaitForSeconds(0.5f);

    SetText(Child(gemBar, 1), std::to_string(PrefsKeys::GemsTotal.Get()));
    co_await WaitForSeconds(2.0f);

    GameManager::Instance()->GameCategory.reset();
    SceneManager::LoadScene("SelectionScene");
}
