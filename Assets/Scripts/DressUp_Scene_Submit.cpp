// After enough taps: the preview that clears the screen around the finished bride, the way back to
// dressing, the final submit with its dress test and the hand-over to the versus match or the
// single-player reward, the not-dressed popup, and the exit confirmation that leaves the scene through
// the loading overlay.
#include "MiniLoading.h"
#include "Scripts/DressUp_Scene.h"
#include "Scripts/DressUp_Scene_Canvas.h"
#include "Scripts/DressUp_Scene_Rig.h"
#include "Scripts/PrefsKeys.h"
#include "Scripts/SoundManager.h"
#include "core/log.h"
#include "tween/tween.h"

using namespace DressUpCanvas;
using namespace DressUpRig;

namespace {
constexpr float kSlide = 0.3f;

void SlideX(GameObject* node, GameObject* marker, float duration = kSlide, Ease ease = Ease::InOutBack) {
    if (node) node->transform()->DOMoveX(WorldX(marker), duration).SetEase(ease);
}

// The popup's child 0 scales in (1 over 0.5 s OutBack) or out (0 over 0.5 s InBack).
void ScalePopup(GameObject* popup, float to) {
    if (GameObject* card = Child(popup, 0))
        card->transform()->DOScale(to, 0.5f).SetEase(to > 0 ? Ease::OutBack : Ease::InBack);
}
}  // namespace

void DressUp_Scene::SlideControlsOut() {
    SlideX(brushPanel, brushPanelDummyOUT);
    SlideX(Child(mainCanvas, kMakeUpBar), dummyModeOut);
    SlideX(Child(mainCanvas, kDressUpBar), dummyModeOut);
    SlideX(Child(selectionPanel, kMakeUpList), dummySelectionPanelOUT);
    SlideX(Child(selectionPanel, kDressUpList), dummySelectionPanelOUT);
}

void DressUp_Scene::ShowOffBride() {
    charObj->transform()->DOLocalMove(Vector3(0, 5.5f, 0), 1.0f).SetEase(Ease::OutBack);
    charObj->transform()->DOScale(kZoomedOut, 1.0f).SetEase(Ease::OutBack);
}

void DressUp_Scene::preview() {
    if (!ready_) return;
    // Dressing ends here: an intro still under way (the back step replays it) slides nothing in later.
    StopCoroutine(intro_);
    bottomPanel->SetActive(false);
    SlideControlsOut();
    submitnew->SetActive(true);
    backbutton->SetActive(true);
    exitBtn->SetActive(false);
    // The final submit takes its place: a second SUBMIT that only reopens the preview would mislead.
    submitBtn->SetActive(false);
    ShowOffBride();
}

void DressUp_Scene::previewback() {
    if (!ready_) return;
    submitnew->SetActive(false);
    submitBtn->SetActive(true);
    backbutton->SetActive(false);
    exitBtn->SetActive(true);
    bottomPanel->SetActive(true);
    SlideX(selectionPanel, dummySelectionPanel, 0.7f);
    charObj->transform()->DOLocalMove(Vector3(0, 7.2f, 0), 1.0f).SetEase(Ease::OutBack);
    SlideX(Child(mainCanvas, kDressUpBar), dummyModeIN);
    SlideX(Child(selectionPanel, kDressUpList), dummySelectionPanelIN);
}

void DressUp_Scene::backButtonControler() {
    if (!ready_) return;
    backbutton->SetActive(false);
    exitBtn->SetActive(true);
    SlideX(Child(mainCanvas, kDressUpBar), dummyModeIN);
    SlideX(Child(selectionPanel, kDressUpList), dummySelectionPanelIN);
    submitnew->SetActive(false);
    submitBtn->SetActive(true);
    // The preview hid the item strip; without it the player could not dress on.
    bottomPanel->SetActive(true);
    // The name is the profile frame's name text (child 2), the one the scene start fills.
    const GameManager* game = GameManager::Instance();
    const std::string name = game->UserName.value_or("");
    SetText(Child(profileObj, 2), name.empty() ? "You" : name);
    SetSprite(Child(profileObj, 0), "Profile/FramePic/" + game->avatar.value_or("Avatar_1"));
    SetText(Child(gemBar, 1), std::to_string(PrefsKeys::GemsTotal.Get()));
    intro_ = StartCoroutine(CharacterAnimation());
}

void DressUp_Scene::submitCall() {
    if (!ready_) return;
    StartCoroutine(submit());
}

bool DressUp_Scene::LookPassesDressTest() {
    const GameManager* game = GameManager::Instance();
    return game->SareeName || game->LehengaName || game->FrockName || game->HeelsName || !game->makeupselect;
}

Routine DressUp_Scene::submit() {
    if (!ready_) co_return;
    // Remembered so that closing the not-dressed popup brings back what the submit took away.
    exitShownBeforeSubmit_ = exitBtn->activeSelf();
    homeShownBeforeSubmit_ = homeBtn->activeSelf();
    exitBtn->SetActive(false);
    homeBtn->SetActive(false);
    const bool passed = LookPassesDressTest();
    if (!passed) {
        SoundManager::Instance()->Play(SoundManager::Instance()->leftIcons);
        notDressed->SetActive(true);
        ScalePopup(notDressed, 1.0f);
        co_await WaitForSeconds(0.5f);
        co_return;
    }
    if (GameManager::Instance()->modeName == "SimpleSelection") {
        bottomPanel->SetActive(false);
        submitnew->SetActive(false);
        // As the match introduction does: the preview's back would replay the intro under the reward.
        backbutton->SetActive(false);
        SlideControlsOut();
        co_await WaitForSeconds(0.3f);
        ShowOffBride();
        co_await WaitForSeconds(1.2f);
        if (checkerBlast) checkerBlast->Play();
        SoundManager::Instance()->Play(SoundManager::Instance()->levelUp);
        co_await WaitForSeconds(1.5f);
        StartCoroutine(rewardScreen_Enable());
    } else {
        submitnew->SetActive(false);
        StartCoroutine(VSScreen());
    }
}

void DressUp_Scene::NotDressedOK() {
    if (!ready_) return;
    SoundManager::Instance()->Play(SoundManager::Instance()->profileBtn);
    StartCoroutine(NotDressedOk_Call());
}

Routine DressUp_Scene::ClosePopup(const Ref<GameObject>& popup) {
    SoundManager::Instance()->Play(SoundManager::Instance()->leftIcons);
    ScalePopup(popup, 0.0f);
    co_await WaitForSeconds(0.5f);
    popup->SetActive(false);
}

Routine DressUp_Scene::NotDressedOk_Call() {
    if (!ready_) co_return;
    co_await ClosePopup(notDressed);
    // The player goes on dressing: the buttons the failed submit hid come back.
    exitBtn->SetActive(exitShownBeforeSubmit_);
    homeBtn->SetActive(homeShownBeforeSubmit_);
}

void DressUp_Scene::ExitGamplay() {
    if (!TakeTap(objREF)) return;
    SoundManager::Instance()->Play(SoundManager::Instance()->profileBtn);
    StartCoroutine(ExitCall());
}

Routine DressUp_Scene::ExitCall() {
    if (!ready_) co_return;
    exitPanel->SetActive(true);
    SoundManager::Instance()->Play(SoundManager::Instance()->leftIcons);
    ScalePopup(exitPanel, 1.0f);
    co_await WaitForSeconds(0.5f);
}

void DressUp_Scene::Yes() {
    if (!ready_) return;
    SoundManager::Instance()->Play(SoundManager::Instance()->bottomBtnsinMainMenu);
    miniObj->SetActive(true);
    StartCoroutine(YesCall());
}

Routine DressUp_Scene::YesCall() {
    if (!ready_) co_return;
    ScalePopup(exitPanel, 0.0f);
    co_await WaitForSeconds(0.5f);
    exitPanel->SetActive(false);
    GameManager* game = GameManager::Instance();
    game->GameCategory.reset();
    game->sceneName = objREF && objREF->name() == "Exit" ? "ModeSelection" : "MainMenu";
    LeaveThroughLoadingOverlay();
}

void DressUp_Scene::No() {
    if (!ready_) return;
    SoundManager::Instance()->Play(SoundManager::Instance()->bottomBtnsinMainMenu);
    StartCoroutine(NoExit());
}

Routine DressUp_Scene::NoExit() {
    if (!ready_) co_return;
    co_await ClosePopup(exitPanel);
}

void DressUp_Scene::LeaveThroughLoadingOverlay() {
    MiniLoading* overlay = MiniLoading::instance;
    if (!overlay) {
        Debug::LogError("DressUp_Scene: the scene has no loading overlay (MiniLoading); it stays");
        return;
    }
    if (overlay->miniloading) overlay->miniloading->SetActive(true);
    StartCoroutine(overlay->FadeIN_Loading());
}
