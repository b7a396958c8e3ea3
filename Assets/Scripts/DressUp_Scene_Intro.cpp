// The frame of the play scene: the intro, the switch between the dress-up and the makeup mode, the
// opening of a category panel and the automatic scrolling of the lists.
#include "Scripts/DressUp_Scene.h"
#include "Scripts/DressUp_Scene_Canvas.h"
#include "Scripts/DressUp_Scene_Rig.h"
#include "Scripts/SoundManager.h"
#include "core/time.h"
#include "tween/tween.h"
#include "ui/image.h"

using namespace DressUpCanvas;
using namespace DressUpRig;

namespace {

// The child is used without a null test, so it must exist. The routines that call this return
// early unless `ready_` is set.
Transform* ChildTransform(GameObject* node, int index) {
    return Child(node, index)->transform();
}
}  // namespace

// Brings the screen in by groups, about 2.5 s in all. Several waits are shorter than the slides
// they follow (0.3 s against 0.5 s), so one group is still moving when the next one starts.
Routine DressUp_Scene::CharacterAnimation() {
    if (!ready_) co_return;
    // What comes in later in the intro is made ready meanwhile: the lists and the bar.
    WarmUpPictures(Child(selectionPanel, kDressUpList));
    WarmUpPictures(Child(mainCanvas, kDressUpBar));
    SoundManager::Instance()->Play(SoundManager::Instance()->leftIcons);
    backbutton->SetActive(false);
    profileObj->transform()->DOMoveX(WorldX(dummyProfile), 0.5f).SetEase(Ease::Linear);
    exitBtn->transform()->DOMoveX(WorldX(dummyExit), 0.5f).SetEase(Ease::Linear);
    // The back button is switched off but still travels to the exit button's x, so the two share
    // one place on screen.
    backbutton->transform()->DOMoveX(WorldX(dummyExit), 0.5f).SetEase(Ease::Linear);
    co_await WaitForSeconds(0.3f);

    SoundManager::Instance()->Play(SoundManager::Instance()->rightIcons);
    gemBar->transform()->DOMoveX(WorldX(dummyGemBar), 0.5f).SetEase(Ease::Linear);
    homeBtn->transform()->DOMoveX(WorldX(dummyHome), 0.5f).SetEase(Ease::Linear);
    co_await WaitForSeconds(0.3f);

    SoundManager::Instance()->Play(SoundManager::Instance()->charAppear);
    charObj->transform()->DOLocalMove(Vector3(0, 7.288f, 0), 0.7f).SetEase(Ease::InOutBack);
    co_await WaitForSeconds(0.7f);

    SoundManager::Instance()->Play(SoundManager::Instance()->selectionPanelsAppear);
    selectionPanel->transform()->DOMoveX(WorldX(dummySelectionPanel), 0.7f).SetEase(Ease::InOutBack);
    co_await WaitForSeconds(0.5f);

    SoundManager::Instance()->Play(SoundManager::Instance()->bottomPanelBtns);
    // AutoScroll2 first waits 0.5 s by itself, as long as the bar's slide below, then scrolls for
    // 0.2 s. Together that fills the 0.7 s wait that ends the intro; a change to one of these
    // times should take the others along.
    StartCoroutine(AutoScroll2(MainScroll, 0.8f, 1.0f, 0.2f));
    ChildTransform(mainCanvas, kDressUpBar)->DOMoveX(WorldX(dummyModeIN), 0.5f).SetEase(Ease::InOutBack);
    co_await WaitForSeconds(0.7f);
}

void DressUp_Scene::ModeSelection_Call() {
    if (!TakeTap(modeSelected)) return;
    SoundManager::Instance()->Play(SoundManager::Instance()->zoomInBtn);
    StartCoroutine(ModeSelection());
}

// Covers the switch with the ring overlay, then moves the old mode's bar and list out and, 0.3 s
// later, the new mode's in. Both modes use the same on-screen targets, so the pause keeps them
// from crossing there.
Routine DressUp_Scene::ModeSelection() {
    if (!ready_) co_return;
    miniObj->SetActive(true);
    // What the other mode shows is made ready while the ring fills.
    const bool toMakeUp = modeSelected && modeSelected->name() == "MakeUpBtn";
    WarmUpPictures(Child(mainCanvas, toMakeUp ? kMakeUpBar : kDressUpBar));
    WarmUpPictures(Child(selectionPanel, toMakeUp ? kMakeUpList : kDressUpList));
    if (toMakeUp) {
        WarmUpPictures(brushPanel.get());
        WarmUpPictures(charObj.get());  // the brush canvases on the face
    }
    Image* ring = Child(Child(miniObj, 0), 0)->GetComponent<Image>();
    // The ring keeps its fill from the previous switch, so it is emptied before the tween starts.
    // The three waits add up to 2.8 s, so the overlay is hidden shortly before the 3 s fill would
    // end.
    ring->fillAmount = 0.0f;
    ring->DOFillAmount(1.0f, 3.0f);
    co_await WaitForSeconds(2.1f);
    co_await WaitForSeconds(0.2f);
    co_await WaitForSeconds(0.5f);
    miniObj->SetActive(false);

    // A missing button gives an empty name, which matches neither branch: the overlay closes and
    // the layout stays as it is.
    const std::string mode = modeSelected ? modeSelected->name() : "";
    if (mode == "DressUpBtn") {
        HideAllPanels();
        brushPanel->transform()->DOMoveX(WorldX(brushPanelDummyOUT), 0.3f).SetEase(Ease::InOutBack);
        ChildTransform(mainCanvas, kMakeUpBar)->DOMoveX(WorldX(dummyModeOut), 0.3f).SetEase(Ease::InOutBack);
        ChildTransform(selectionPanel, kMakeUpList)
            ->DOMoveX(WorldX(dummySelectionPanelOUT), 0.3f)
            .SetEase(Ease::InOutBack);
        SoundManager::Instance()->Play(SoundManager::Instance()->charZoomIN);
        // The zoom is done by scaling the character. The position is the one the intro ends on, so
        // returning from makeup restores the same framing.
        charObj->transform()->DOScale(kZoomedOut, 0.5f).SetEase(Ease::Linear);
        charObj->transform()->DOLocalMove(Vector3(0, 7.288f, 0), 0.5f).SetEase(Ease::Linear);
        co_await WaitForSeconds(0.3f);
        ChildTransform(mainCanvas, kDressUpBar)->DOMoveX(WorldX(dummyModeIN), 0.3f).SetEase(Ease::InOutBack);
        ChildTransform(selectionPanel, kDressUpList)
            ->DOMoveX(WorldX(dummySelectionPanelIN), 0.3f)
            .SetEase(Ease::InOutBack);
        co_await WaitForSeconds(0.3f);
    } else if (mode == "MakeUpBtn") {
        HideAllPanels();
        ChildTransform(mainCanvas, kDressUpBar)->DOMoveX(WorldX(dummyModeOut), 0.3f).SetEase(Ease::InOutBack);
        ChildTransform(selectionPanel, kDressUpList)
            ->DOMoveX(WorldX(dummySelectionPanelOUT), 0.3f)
            .SetEase(Ease::InOutBack);
        SoundManager::Instance()->Play(SoundManager::Instance()->charZoomIN);
        // Full scale is about 4.4 times the dress-up size (1 / 0.2256447), and the new local
        // position goes with that scale. Change the two together, or the enlarged character is
        // framed differently.
        charObj->transform()->DOScale(1.0f, 0.5f).SetEase(Ease::Linear);
        charObj->transform()->DOLocalMove(Vector3(0.54f, 2, 0), 0.5f).SetEase(Ease::Linear);
        co_await WaitForSeconds(0.3f);
        brushPanel->transform()->DOMoveX(WorldX(brushPanelDummyIN), 0.3f).SetEase(Ease::InOutBack);
        ChildTransform(mainCanvas, kMakeUpBar)->DOMoveX(WorldX(dummyModeIN), 0.3f).SetEase(Ease::InOutBack);
        ChildTransform(selectionPanel, kMakeUpList)
            ->DOMoveX(WorldX(dummySelectionPanelIN), 0.3f)
            .SetEase(Ease::InOutBack);
        co_await WaitForSeconds(0.3f);
    }
}

// HideAllPanels has to come before the routine starts: it also gives back the prefetched sparkle
// shapes, and run later it would drop those that WarmUpPanel has just asked for.
void DressUp_Scene::Panel_Btn() {
    if (!TakeTap(itemSelection)) return;
    HideAllPanels();
    loadingPanel->transform()->DOMoveY(WorldY(dummyLoadingPanel), 0.5f).SetEase(Ease::OutBack);
    StartCoroutine(Panel_BtnCall());
}

// Finds the panel by name: the button "LehengaBtn" opens the panel "Lehenga". Renaming either one
// in the scene breaks the link, and the loading dots would then run without a panel opening.
Routine DressUp_Scene::Panel_BtnCall() {
    if (!ready_) co_return;
    // The panel opens after the loading dots: its pictures, and those its items put on the player, are
    // made ready meanwhile.
    for (const Ref<GameObject>& panel : Panel_array)
        if (itemSelection && panel && panel->name() + "Btn" == itemSelection->name())
            WarmUpPanel(panel.get());
    // Lasts as long as the slide started in Panel_Btn, so the dots begin once the loading panel is
    // in place.
    co_await WaitForSeconds(0.5f);

    GameObject* progress = Child(loadingPanel, 0);
    // With three dots a pass takes 0.4 s: 0.1 s after each dot and 0.1 s with them off. The two
    // passes then take 0.8 s.
    for (int pass = 0; pass < 2; ++pass) {
        for (int dot = 0; dot < progress->transform()->childCount(); ++dot) {
            Child(progress, dot)->SetActive(true);
            co_await WaitForSeconds(0.1f);
        }
        for (int dot = 0; dot < 3; ++dot) Child(progress, dot)->SetActive(false);
        co_await WaitForSeconds(0.1f);
    }

    const std::string category = itemSelection ? itemSelection->name() : "";
    for (size_t i = 0; i < Panel_array.size(); ++i) {
        if (Panel_array[i]->name() + "Btn" != category) continue;
        Panel_array[i]->SetActive(true);
        // The same index serves both arrays, so `panelscroll` must list its views in the order of
        // `Panel_array`. `first` keeps the index of the opened panel.
        StartCoroutine(AutoScroll(panelscroll[i], 0.0f, 0.2f, 0.3f));
        first = static_cast<int>(i);
    }

    SoundManager::Instance()->Play(SoundManager::Instance()->leftIcons);
    loadingPanel->transform()->DOMoveY(WorldY(dummyLoadingOut), 0.5f).SetEase(Ease::Linear);
    co_await WaitForSeconds(0.5f);

    Highlight(itemSelection, "Panels/UnselectedUp", "Panels/selectedUp");

    // Switching every set off first leaves at most one brush set showing, whichever category was
    // open before. A category not named below shows no set and leaves the brush panel where it
    // stands.
    for (Transform* set : brushPanel->transform()->children()) set->gameObject()->SetActive(false);
    // The eye shadow is painted with its brush as well: its set comes on screen like the others.
    if (category == "EyeShadowBtn") {
        brushPanel->transform()->DOMoveX(WorldX(brushPanelDummyIN), 0.3f).SetEase(Ease::InOutBack);
        Child(brushPanel, 0)->SetActive(true);
    } else if (category == "BlushOnBtn") {
        brushPanel->transform()->DOMoveX(WorldX(brushPanelDummyIN), 0.3f).SetEase(Ease::InOutBack);
        Child(brushPanel, 1)->SetActive(true);
    } else if (category == "MascaraBtn") {
        brushPanel->transform()->DOMoveX(WorldX(brushPanelDummyIN), 0.3f).SetEase(Ease::InOutBack);
        Child(brushPanel, 2)->SetActive(true);
    } else if (category == "LinerBtn") {
        brushPanel->transform()->DOMoveX(WorldX(brushPanelDummyIN), 0.3f).SetEase(Ease::InOutBack);
        Child(brushPanel, 4)->SetActive(true);
    } else if (category == "FacePowderBtn" || category == "LipStickBtn" || category == "HairBtn" ||
               category == "LensBtn") {
        brushPanel->transform()->DOMoveX(WorldX(brushPanelDummyOUT), 0.3f).SetEase(Ease::InOutBack);
    }
}

// Both scroll routines wait 0.5 s, then blend the normalised position linearly from `from` to `to`,
// one step a frame, over `duration` seconds.
Routine DressUp_Scene::AutoScroll(ScrollRect* srollRect, float startPosition, float endPosition,
                                  float duration) {
    // The two positions are handed over in reverse, so the view travels from `endPosition` to
    // `startPosition`. The call with 0.0 and 0.2 in Panel_BtnCall starts at 0.2 and comes to rest
    // at 0.0.
    return ScrollBlend(srollRect, &ScrollRect::SetHorizontalNormalizedPosition, endPosition, startPosition,
                       duration);
}

Routine DressUp_Scene::AutoScroll2(ScrollRect* srollRect, float startPosition, float endPosition,
                                   float duration) {
    // Here the positions keep their order, unlike in AutoScroll: the intro's 0.8 and 1.0 run
    // upwards from 0.8 to 1.0.
    return ScrollBlend(srollRect, &ScrollRect::SetVerticalNormalizedPosition, startPosition, endPosition,
                       duration);
}

Routine DressUp_Scene::ScrollBlend(Ref<ScrollRect> view, void (ScrollRect::*set)(float), float from, float to,
                                   float duration) {
    co_await WaitForSeconds(0.5f);
    for (float t = 0.0f; t < 1.0f;) {
        // `t` grows before it is used, so the first step already leaves `from`. With 0.05 s
        // frames, a 0.2 s blend from 0.8 to 1.0 sets 0.85, 0.9, 0.95 and 1.0. A duration of zero
        // or less jumps to `to` in one step and avoids the division. The last `t` can pass 1, so
        // stopping exactly at `to` depends on Lerp clamping it.
        t = duration > 0.0f ? t + Time::deltaTime / duration : 1.0f;
        // A null view is skipped while the time runs on, so the routine still ends.
        if (view) (view.get()->*set)(Mathf::Lerp(from, to, t));
        co_await NextFrame();
    }
}

// Entries are used without a null test, so this must run only on a complete scene; Panel_Btn and
// ModeSelection check that before calling. With every panel closed, the shapes fetched for their
// items can go too.
void DressUp_Scene::HideAllPanels() {
    for (const Ref<GameObject>& panel : Panel_array) panel->SetActive(false);
    ForgetPrefetchedShapes();
}
