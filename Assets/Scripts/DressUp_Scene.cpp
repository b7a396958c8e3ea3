/*
 * Runs the shared part of the dress-up play scene: its start, the narrowing of the choices for an
 * event, and the small visual helpers for ticks, highlights, sparkles and the checklist. Start
 * checks the scene first and sets ready_, and the scene's entry points return at once while it is
 * false. Most nodes are reached by child index through Child, so the order of children in the
 * scene is part of the contract. Choices are shared with other scenes through GameManager, while
 * the name and the gems come from the persistent store.
 */
#include "Scripts/DressUp_Scene.h"

#include "Script/FirebaseAnalytics.h"
#include "Scripts/BGSoundScript.h"
#include "Scripts/DressUp_Scene_Rig.h"
#include "Scripts/PrefsKeys.h"
#include "Scripts/SoundManager.h"
#include "core/log.h"
#include "core/reflection.h"
#include "render/sprite_renderer.h"
#include "tween/tween.h"
#include "ui/event_system.h"

// The texts are the names by which scene data refers to fields and methods. Renaming a member in
// C++ alone is harmless as long as its text stays; changing a text cuts off the scenes that use
// it.
BD_REGISTER_COMPONENT(DressUp_Scene) {
    r.Field("charObj", &DressUp_Scene::charObj);
    r.Field("randomChar", &DressUp_Scene::randomChar);
    r.Field("bgObj", &DressUp_Scene::bgObj);
    r.Field("ParticlesObject", &DressUp_Scene::ParticlesObject);
    r.Field("mainCanvas", &DressUp_Scene::mainCanvas);
    r.Field("dummyModeIN", &DressUp_Scene::dummyModeIN);
    r.Field("dummyModeOut", &DressUp_Scene::dummyModeOut);
    r.Field("selectionPanel", &DressUp_Scene::selectionPanel);
    r.Field("dummySelectionPanel", &DressUp_Scene::dummySelectionPanel);
    r.Field("dummySelectionPanelIN", &DressUp_Scene::dummySelectionPanelIN);
    r.Field("dummySelectionPanelOUT", &DressUp_Scene::dummySelectionPanelOUT);
    r.Field("MainScroll", &DressUp_Scene::MainScroll);
    r.Field("Panel_array", &DressUp_Scene::Panel_array);
    r.Field("panelscroll", &DressUp_Scene::panelscroll);
    r.Field("bottomPanel", &DressUp_Scene::bottomPanel);
    r.Field("brushPanel", &DressUp_Scene::brushPanel);
    r.Field("brushPanelDummyIN", &DressUp_Scene::brushPanelDummyIN);
    r.Field("brushPanelDummyOUT", &DressUp_Scene::brushPanelDummyOUT);
    r.Field("loadingPanel", &DressUp_Scene::loadingPanel);
    r.Field("dummyLoadingPanel", &DressUp_Scene::dummyLoadingPanel);
    r.Field("dummyLoadingOut", &DressUp_Scene::dummyLoadingOut);
    r.Field("miniObj", &DressUp_Scene::miniObj);
    r.Field("profileObj", &DressUp_Scene::profileObj);
    r.Field("gemBar", &DressUp_Scene::gemBar);
    r.Field("GemIcon", &DressUp_Scene::GemIcon);
    r.Field("exitBtn", &DressUp_Scene::exitBtn);
    r.Field("homeBtn", &DressUp_Scene::homeBtn);
    r.Field("backbutton", &DressUp_Scene::backbutton);
    r.Field("submitBtn", &DressUp_Scene::submitBtn);
    r.Field("submitnew", &DressUp_Scene::submitnew);
    r.Field("dummyProfile", &DressUp_Scene::dummyProfile);
    r.Field("dummyGemBar", &DressUp_Scene::dummyGemBar);
    r.Field("dummyExit", &DressUp_Scene::dummyExit);
    r.Field("dummyHome", &DressUp_Scene::dummyHome);
    r.Field("notEnoughcoins", &DressUp_Scene::notEnoughcoins);
    r.Field("notDressed", &DressUp_Scene::notDressed);
    r.Field("exitPanel", &DressUp_Scene::exitPanel);
    r.Field("itemSelection", &DressUp_Scene::itemSelection);
    r.Field("clicked", &DressUp_Scene::clicked);
    r.Field("ItemName", &DressUp_Scene::ItemName);
    r.Field("modeSelected", &DressUp_Scene::modeSelected);
    r.Field("first", &DressUp_Scene::first);
    r.Field("objREF", &DressUp_Scene::objREF);
    r.Field("GetObj", &DressUp_Scene::GetObj);
    r.Field("dressupcounter", &DressUp_Scene::dressupcounter);
    r.Field("makeupcounter", &DressUp_Scene::makeupcounter);
    r.Field("counter", &DressUp_Scene::counter);
    r.Field("timerBar", &DressUp_Scene::timerBar);
    r.Field("dummyTimerIN", &DressUp_Scene::dummyTimerIN);
    r.Field("dummyTimerOUT", &DressUp_Scene::dummyTimerOUT);
    r.Field("rewardScreen", &DressUp_Scene::rewardScreen);
    r.Field("dummyRewardText", &DressUp_Scene::dummyRewardText);
    r.Field("dummyRewardPopUp", &DressUp_Scene::dummyRewardPopUp);
    r.Field("dummyClaim", &DressUp_Scene::dummyClaim);
    r.Field("dummyClaimReward", &DressUp_Scene::dummyClaimReward);
    r.Field("progressChecker", &DressUp_Scene::progressChecker);
    r.Field("progressChecker2", &DressUp_Scene::progressChecker2);
    r.Field("firstOBJ", &DressUp_Scene::firstOBJ);
    r.Field("secondOBJ", &DressUp_Scene::secondOBJ);
    r.Field("thirdOBJ", &DressUp_Scene::thirdOBJ);
    r.Field("fourthObj", &DressUp_Scene::fourthObj);
    r.Field("FifthObj", &DressUp_Scene::FifthObj);
    r.Field("SixthObj", &DressUp_Scene::SixthObj);
    r.Field("dimScreenObj", &DressUp_Scene::dimScreenObj);
    r.Field("currentStatusObj", &DressUp_Scene::currentStatusObj);
    r.Field("backLightObj", &DressUp_Scene::backLightObj);
    r.Field("nextObj", &DressUp_Scene::nextObj);
    r.Field("vsObj", &DressUp_Scene::vsObj);
    r.Field("score1", &DressUp_Scene::score1);
    r.Field("score2", &DressUp_Scene::score2);
    r.Field("dummyscore1", &DressUp_Scene::dummyscore1);
    r.Field("dummyscore2", &DressUp_Scene::dummyscore2);
    r.Field("darkScreen", &DressUp_Scene::darkScreen);
    r.Field("dummyscore1OUT", &DressUp_Scene::dummyscore1OUT);
    r.Field("dummyscore2OUT", &DressUp_Scene::dummyscore2OUT);
    r.Field("totalReward", &DressUp_Scene::totalReward);
    r.Field("reward", &DressUp_Scene::reward);
    r.Field("ourScore", &DressUp_Scene::ourScore);
    r.Field("randomScore", &DressUp_Scene::randomScore);
    r.Field("category_1", &DressUp_Scene::category_1);
    r.Field("category_4", &DressUp_Scene::category_4);
    r.Field("randomVar", &DressUp_Scene::randomVar);
    r.Field("timer", &DressUp_Scene::timer);
    r.Field("VS", &DressUp_Scene::VS);
    r.Field("countDuration", &DressUp_Scene::countDuration);
    r.Field("checkerBlast", &DressUp_Scene::checkerBlast);
    r.Field("winningBlast", &DressUp_Scene::winningBlast);
    r.Field("progressParticles", &DressUp_Scene::progressParticles);
    r.Field("progressParticles2", &DressUp_Scene::progressParticles2);
    r.Field("gemFly", &DressUp_Scene::gemFly);
    r.Field("dummyBottmIN", &DressUp_Scene::dummyBottmIN);
    r.Field("dummyBottmOUT", &DressUp_Scene::dummyBottmOUT);
    r.Field("notDressedOk", &DressUp_Scene::notDressedOk);
    r.Field("NotMakeupPopup", &DressUp_Scene::NotMakeupPopup);

    // Methods listed here can be called by name from the scene, for instance by a button or an
    // animation event, so one without a C++ caller may still be in use.
    r.Method("ModesCondition", &DressUp_Scene::ModesCondition);
    r.Method("CharacterAnimation", &DressUp_Scene::CharacterAnimation);
    r.Method("ModeSelection_Call", &DressUp_Scene::ModeSelection_Call);
    r.Method("ModeSelection", &DressUp_Scene::ModeSelection);
    r.Method("Panel_Btn", &DressUp_Scene::Panel_Btn);
    r.Method("Panel_BtnCall", &DressUp_Scene::Panel_BtnCall);
    r.Method("submit_btn_appear", &DressUp_Scene::submit_btn_appear);
    r.Method("Lehenga", &DressUp_Scene::Lehenga);
    r.Method("LehengaProcedure", &DressUp_Scene::LehengaProcedure);
    r.Method("Frock", &DressUp_Scene::Frock);
    r.Method("FrockProcedure", &DressUp_Scene::FrockProcedure);
    r.Method("Saree", &DressUp_Scene::Saree);
    r.Method("SareeProcedure", &DressUp_Scene::SareeProcedure);
    r.Method("Heels", &DressUp_Scene::Heels);
    r.Method("HeelsProcedure", &DressUp_Scene::HeelsProcedure);
    r.Method("Mehndi", &DressUp_Scene::Mehndi);
    r.Method("MehndiProcedure", &DressUp_Scene::MehndiProcedure);
    r.Method("Bangles", &DressUp_Scene::Bangles);
    r.Method("BanglesProcedure", &DressUp_Scene::BanglesProcedure);
    r.Method("Gana", &DressUp_Scene::Gana);
    r.Method("GanaProcedure", &DressUp_Scene::GanaProcedure);
    r.Method("Bags", &DressUp_Scene::Bags);
    r.Method("BagsProcedure", &DressUp_Scene::BagsProcedure);
    r.Method("Haar", &DressUp_Scene::Haar);
    r.Method("HaarProcedure", &DressUp_Scene::HaarProcedure);
    r.Method("Dupatta", &DressUp_Scene::Dupatta);
    r.Method("DupattaProcedure", &DressUp_Scene::DupattaProcedure);
    r.Method("MangalSutar", &DressUp_Scene::MangalSutar);
    r.Method("MangalSutarProcedure", &DressUp_Scene::MangalSutarProcedure);
    r.Method("Earrings", &DressUp_Scene::Earrings);
    r.Method("EarringsProcedure", &DressUp_Scene::EarringsProcedure);
    r.Method("Necklace", &DressUp_Scene::Necklace);
    r.Method("NecklaceProcedure", &DressUp_Scene::NecklaceProcedure);
    r.Method("Bindi", &DressUp_Scene::Bindi);
    r.Method("BindiProcedure", &DressUp_Scene::BindiProcedure);
    r.Method("Hair", &DressUp_Scene::Hair);
    r.Method("HairProcedure", &DressUp_Scene::HairProcedure);
    r.Method("NoseRing", &DressUp_Scene::NoseRing);
    r.Method("NoseRingProcedure", &DressUp_Scene::NoseRingProcedure);
    r.Method("MangTikka", &DressUp_Scene::MangTikka);
    r.Method("MangTikkaProcedure", &DressUp_Scene::MangTikkaProcedure);
    r.Method("FacePowder", &DressUp_Scene::FacePowder);
    r.Method("Lens", &DressUp_Scene::Lens);
    r.Method("EyeShadow", &DressUp_Scene::EyeShadow);
    r.Method("LipStick", &DressUp_Scene::LipStick);
    r.Method("BG", &DressUp_Scene::BG);
    r.Method("RemoveItem", &DressUp_Scene::RemoveItem);
    r.Method("Ok_Call", &DressUp_Scene::Ok_Call);
    r.Method("Ok_Call_reward", &DressUp_Scene::Ok_Call_reward);
    r.Method("UseForEver", &DressUp_Scene::UseForEver);
    r.Method("OnComplete", &DressUp_Scene::OnComplete);
    r.Method("OnCompletes", &DressUp_Scene::OnCompletes);
    r.Method("preview", &DressUp_Scene::preview);
    r.Method("previewback", &DressUp_Scene::previewback);
    r.Method("backButtonControler", &DressUp_Scene::backButtonControler);
    r.Method("submitCall", &DressUp_Scene::submitCall);
    r.Method("submit", &DressUp_Scene::submit);
    r.Method("NotDressedOK", &DressUp_Scene::NotDressedOK);
    r.Method("NotDressedOk_Call", &DressUp_Scene::NotDressedOk_Call);
    r.Method("ExitGamplay", &DressUp_Scene::ExitGamplay);
    r.Method("ExitCall", &DressUp_Scene::ExitCall);
    r.Method("Yes", &DressUp_Scene::Yes);
    r.Method("YesCall", &DressUp_Scene::YesCall);
    r.Method("No", &DressUp_Scene::No);
    r.Method("NoExit", &DressUp_Scene::NoExit);
    r.Method("VSScreen", &DressUp_Scene::VSScreen);
    r.Method("RandomCharAppear", &DressUp_Scene::RandomCharAppear);
    r.Method("ProgressChecking", &DressUp_Scene::ProgressChecking);
    r.Method("FinalResult", &DressUp_Scene::FinalResult);
    r.Method("NextBtn", &DressUp_Scene::NextBtn);
    r.Method("NxtBtnCall", &DressUp_Scene::NxtBtnCall);
    r.Method("rewardScreen_Enable", &DressUp_Scene::rewardScreen_Enable);
    r.Method("ClaimBtnCall", &DressUp_Scene::ClaimBtnCall);
    r.Method("ClaimBtn", &DressUp_Scene::ClaimBtn);
    r.Method("claimbtnreward", &DressUp_Scene::claimbtnreward);
    r.Method("CompleteMethod", &DressUp_Scene::CompleteMethod);
    r.Method("claimr", &DressUp_Scene::claimr);
    r.Method("SaveLook", &DressUp_Scene::SaveLook);
}

using namespace DressUpRig;

// The order matters: the check comes first, then the old choices are cleared, and only then are
// the lists arranged and the intro started. An incomplete scene logs each problem and returns
// before anything is changed.
void DressUp_Scene::Start() {
    const std::vector<std::string> problems = SceneProblems();
    for (const std::string& problem : problems) Debug::LogError("DressUp_Scene: " + problem);
    // Has to be set before ModesCondition is called below, because that method does nothing while
    // ready_ is false.
    ready_ = problems.empty();
    if (!ready_) {
        Debug::LogError("DressUp_Scene: the play scene is incomplete and stays still");
        return;
    }
    // Choices of an earlier game would pass the dress test and score for a bride who does not wear them.
    GameManager::Instance()->ClearItemChoices();
    ModesCondition();
    // Published only after the check has passed, so an incomplete scene never becomes the shared
    // instance.
    instance = this;
    // CanPlaySound decides whether the switch is requested at all; the switcher then applies the
    // "Music" setting on its own. With sound off here, the play track is not even recorded as the
    // current one.
    if (SoundManager::Instance()->CanPlaySound) BGSoundScript::instance()->GamePlaySound();
    // A player who never typed a name is "You", as on the way back from the preview.
    const std::string name = PrefsKeys::PlayerName.Get();
    SetText(Child(profileObj, 2), name.empty() ? "You" : name);
    // The default applies only when no avatar was chosen since launch, giving
    // "Profile/FramePic/Avatar_1". An avatar set to an empty text counts as a value and would
    // leave the path without a picture name.
    SetSprite(Child(profileObj, 0),
              "Profile/FramePic/" + GameManager::Instance()->avatar.value_or("Avatar_1"));
    SetText(Child(gemBar, 1), std::to_string(PrefsKeys::GemsTotal.Get()));
    intro_ = StartCoroutine(CharacterAnimation());
    // The mode name becomes the prefix of the event, so a mode "X" is logged as "X_start", used
    // for both of the first two arguments.
    const std::string started = GameManager::Instance()->FModeName.value_or("") + "_start";
    FirebaseAnalytics::LogEvent(started, started, "started");
}

// The comparison keeps a scene that is going away from clearing the pointer of another one that
// has already taken its place. The prefetched shapes are dropped in either case, even if Start
// gave up early.
void DressUp_Scene::OnDestroy() {
    if (instance == this) instance = nullptr;
    ForgetPrefetchedShapes();
}

// Adapts the selection lists to an event game. A category that was never chosen compares unequal
// to "Event", so it leaves the scene as it is, like any other category.
void DressUp_Scene::ModesCondition() {
    if (!ready_) return;
    GameManager* game = GameManager::Instance();
    if (game->GameCategory != "Event") return;
    GameObject* dressButtons = Child(MainScroll->gameObject(), 0);
    // Of the first three dress buttons, SouthDressing leaves only child 2 and NorthDressing only
    // child 0; child 1 is hidden in both. Another event type hides none of them but still gets the
    // event lists below.
    if (game->EventType == "SouthDressing") {
        SetActive(Child(dressButtons, 0), false);
        SetActive(Child(dressButtons, 1), false);
    } else if (game->EventType == "NorthDressing") {
        SetActive(Child(dressButtons, 1), false);
        SetActive(Child(dressButtons, 2), false);
    }
    // Each of these panels holds two lists in its scroll view: child 0 the usual one, child 1 the
    // one for events. The scroll view's content must move to child 1 as well, otherwise dragging
    // would scroll the hidden list.
    for (int panel : kEventPanels) {
        GameObject* view = Child(Panel_array[panel], 0);
        GameObject* eventList = Child(view, 1);
        view->GetComponent<ScrollRect>()->content = RectTransform::Of(eventList);
        eventList->SetActive(true);
        SetActive(Child(view, 0), false);
    }
}

void DressUp_Scene::submit_btn_appear() {
    if (!ready_) return;
    // Both counts must be passed, so the button first appears at 8 dress-up and 5 makeup steps; 8
    // and 4 are not enough. Nothing here hides it again if a count drops.
    if (dressupcounter > 7 && makeupcounter > 4) submitBtn->SetActive(true);
}

void DressUp_Scene::Ok_Call() {
    if (!ready_) return;
    SoundManager::Instance()->Play(SoundManager::Instance()->profileBtn);
    CloseNotEnoughCoins();
}

// Shrinks the popup's child 0 and hides the whole popup once the shrinking is done. It has no
// ready_ test of its own, so call it only after the scene has passed the check. The child is left
// at scale zero and has to be scaled up again when the popup is next shown.
void DressUp_Scene::CloseNotEnoughCoins() {
    Ref<GameObject> popup = notEnoughcoins;
    // Captures a Ref copy instead of this: the scene can be left during the 0.7 seconds, and the
    // test then finds the popup gone.
    Child(popup, 0)->transform()->DOScale(Vector3(0, 0, 0), 0.7f).SetEase(Ease::InBack).OnComplete([popup] {
        if (popup) popup->SetActive(false);
    });
}

// Stores the button that was just tapped in the caller's slot and tells whether the tap counts. On
// false the slot keeps its earlier button, so a caller must stop there or it would act on the
// previous tap. The method can be const because it writes only through the reference it is given.
bool DressUp_Scene::TakeTap(Ref<GameObject>& slot) const {
    if (!ready_) return false;
    GameObject* button = EventSystem::current()->currentSelectedGameObject();
    if (!button) {
        Debug::LogWarning("DressUp_Scene: no button is selected; the tap is ignored");
        return false;
    }
    slot = button;
    return true;
}

// Works on the button held in itemSelection, whose child 1 is the tick; without a button or a tick
// it does nothing. The tween starts from the tick's current scale, so the pop is visible only if
// the tick was smaller than 1 before. OutBack overshoots slightly and then settles at 1.
void DressUp_Scene::PopTick() {
    GameObject* tick = itemSelection ? Child(itemSelection, 1) : nullptr;
    if (!tick) return;
    tick->SetActive(true);
    tick->transform()->DOScale(1.0f, 0.5f).SetEase(Ease::OutBack);
}

// Resets the whole row, the tapped button included, and then marks that button. The reset must
// come first, or it would wipe out the new mark. A button without a parent has no row to reset and
// is simply marked. Every child of the parent gets the sprite, so the row should hold nothing but
// such buttons.
void DressUp_Scene::Highlight(GameObject* button, const char* unselected, const char* selected) {
    if (!button) return;
    if (Transform* parent = button->transform()->parent())
        for (Transform* sibling : parent->children()) SetSprite(sibling->gameObject(), unselected);
    SetSprite(button, selected);
}

// Read the nesting from the inside out: child list of selectionPanel, then child 0 twice, then the
// button at index, then its child 1. CategoryTick(2, 3) thus follows the path 2, 0, 0, 3, 1.
GameObject* DressUp_Scene::CategoryTick(int list, int index) const {
    return Child(Child(Child(Child(Child(selectionPanel, list), 0), 0), index), 1);
}

// Sets up the burst but does not start it; call it before PlaySparkle, which otherwise uses the
// shape of the previous item. Both reach the same particle system, child 1 of ParticlesObject.
void DressUp_Scene::ShapeSparkle(SpriteRenderer* shape) {
    ParticleSystem* burst = Child(ParticlesObject, 1)->GetComponent<ParticleSystem>();
    burst->shapeSpriteRenderer = shape;
    // One above the item, so that the sparkle is drawn over it: an item at order 12 puts the burst
    // at 13. A null shape clears the shape but keeps the last order.
    burst->sortingOrder = shape ? shape->sortingOrder + 1 : burst->sortingOrder;
}

void DressUp_Scene::PlaySparkle() {
    Child(ParticlesObject, 1)->GetComponent<ParticleSystem>()->Play();
}

// Turns one row green: group picks a child of progressChecker, row a child of that group, and the
// row's own child 0 is its circle. Marking a row twice changes nothing more, and there is no way
// back to the unmarked look here.
void DressUp_Scene::MarkChecklist(int group, int row) {
    GameObject* line = Child(Child(progressChecker, group), row);
    SetSprite(line, "vs/png/GreenLine");
    SetSprite(Child(line, 0), "vs/png/GreenCircle");
}
