/*
 * Runs the selection scene from its entrance to the hand-over to the next scene. Start checks the
 * wired nodes once and keeps the result in ready_; the routines and handlers that walk those nodes
 * do nothing when it is false. A mode, wedding or mini game tap must first win TakeChoice, then
 * raises miniObj and starts a routine that waits out its animations and ends in StartOverlay.
 * GameManager carries the choice to the next scene, so its fields are written before the loading
 * overlay takes over.
 */
#include "ModeSelection.h"

#include <algorithm>

#include "MiniLoading.h"
#include "Script/Utility/FrameSprite.h"
#include "Script/Utility/GameManager.h"
#include "Script/Utility/SceneCheck.h"
#include "Scripts/BGSoundScript.h"
#include "Scripts/PrefsKeys.h"
#include "Scripts/SoundManager.h"
#include "core/log.h"
#include "core/reflection.h"
#include "core/scene_manager.h"
#include "core/time.h"
#include "resources/resources.h"
#include "tween/tween.h"
#include "ui/button.h"
#include "ui/canvas_group.h"
#include "ui/event_system.h"
#include "ui/image.h"

// CardsMovement is registered beside the button handlers because the scene starts it by name;
// nothing in this file calls it.
BD_REGISTER_COMPONENT(ModeSelection) {
    r.Field("moddeSelection", &ModeSelection::moddeSelection);
    r.Field("dummyTraditional", &ModeSelection::dummyTraditional);
    r.Field("dummySimple", &ModeSelection::dummySimple);
    r.Field("dummyVS", &ModeSelection::dummyVS);
    r.Field("scaleUser", &ModeSelection::scaleUser);
    r.Field("scaleRandom", &ModeSelection::scaleRandom);
    r.Field("miniObj", &ModeSelection::miniObj);
    r.Field("EventCard_Panel", &ModeSelection::EventCard_Panel);
    r.Field("NorthCard_Obj", &ModeSelection::NorthCard_Obj);
    r.Field("SouthCard_Obj", &ModeSelection::SouthCard_Obj);
    r.Field("animi", &ModeSelection::animi);
    r.Field("modeSelected", &ModeSelection::modeSelected);
    r.Field("UserName", &ModeSelection::UserName);
    r.Field("shineParticles", &ModeSelection::shineParticles);
    r.Field("selectionscroll", &ModeSelection::selectionscroll);
    r.Method("ModeSelectionBTN", &ModeSelection::ModeSelectionBTN);
    r.Method("ModeSelectionBTN2", &ModeSelection::ModeSelectionBTN2);
    r.Method("minigme", &ModeSelection::minigme);
    r.Method("Event_Btn", &ModeSelection::Event_Btn);
    r.Method("BackEvent_Btn", &ModeSelection::BackEvent_Btn);
    r.Method("SouthWedding_Btn", &ModeSelection::SouthWedding_Btn);
    r.Method("NorthWedding_Btn", &ModeSelection::NorthWedding_Btn);
    r.Method("BackBtn", &ModeSelection::BackBtn);
    r.Method("CardsMovement", &ModeSelection::CardsMovement);
}

namespace {
constexpr float kPortraitScale = 0.004419418f;
constexpr float kRibbonInnerScaleX = 0.7458346f;

// A null image is skipped, so a card whose node carries no Image still scales and moves, just
// without a fade.
void FadeIn(Image* image, float duration) {
    if (image) image->DOFade(1.0f, duration).SetEase(Ease::Linear);
}

}  // namespace

void ModeSelection::Start() {
    SceneCheck check("ModeSelection");
    // These paths are the ones CardsMovement walks with unchecked GetChild calls: child 8, and
    // child 0 of child 0 on each of the three cards. A new step there that reaches another child
    // needs its path added here.
    check.Need(moddeSelection, "moddeSelection", {8});
    for (int card = 0; card < 3; ++card) check.Need(moddeSelection, "moddeSelection", {card, 0, 0});
    check.Need(moddeSelection, "moddeSelection", {1, 1, 0})
        .Need(moddeSelection, "moddeSelection", {0, 2})
        .Need(dummyTraditional, "dummyTraditional")
        .Need(dummySimple, "dummySimple")
        .Need(dummyVS, "dummyVS")
        .Need(scaleUser, "scaleUser", {0})
        .Need(PlayerAvatar(), "the avatar (child 1 of scaleUser's grandparent)")
        .Need(scaleRandom, "scaleRandom", {0})
        .Need(miniObj, "miniObj")
        .NeedComponent<CanvasGroup>(EventCard_Panel, "EventCard_Panel", {}, "CanvasGroup")
        .NeedComponent<Button>(NorthCard_Obj, "NorthCard_Obj", {1}, "Button")
        .NeedComponent<Button>(SouthCard_Obj, "SouthCard_Obj", {1}, "Button")
        .Need(animi ? animi->gameObject() : nullptr, "animi")
        .Need(UserName ? UserName->gameObject() : nullptr, "UserName")
        .Need(shineParticles ? shineParticles->gameObject() : nullptr, "shineParticles")
        .Need(selectionscroll ? selectionscroll->gameObject() : nullptr, "selectionscroll");
    // ready_ has to be set before the routine starts, because reading it is the first thing
    // SceneStart does.
    ready_ = check.Report();
    StartCoroutine(SceneStart());
}

Routine ModeSelection::SceneStart() {
    if (!ready_) co_return;
    if (SoundManager::Instance()->CanPlaySound) BGSoundScript::instance()->LoadingSound();
    UserName->text = PrefsKeys::PlayerName.Get();

    // With no avatar chosen yet the path falls back to "Avatars/Avatar_1".
    const std::string avatar = "Avatars/" + GameManager::Instance()->avatar.value_or("Avatar_1");
    ShowFrame(PlayerAvatar(), Resources::LoadSprite(avatar));

    // AutoScroll2 waits 0.5 s before it moves, so the two calls follow each other instead of
    // fighting over the position: the first scrolls from 1 to 0 between about 0.5 s and 1 s, the
    // second, started at 0.5 s, scrolls back between about 1 s and 1.5 s.
    StartCoroutine(AutoScroll2(selectionscroll, 1, 0, 0.5f));
    co_await WaitForSeconds(0.5f);
    StartCoroutine(AutoScroll2(selectionscroll, 0, 1, 0.5f));
}

Routine ModeSelection::AutoScroll2(ScrollRect* srollRect, float startPosition, float endPosition,
                                   float duration) {
    // The routine lives on across frames, so it holds the view through a Ref and tests it on each
    // pass rather than trusting the raw pointer.
    const Ref<ScrollRect> view(srollRect);
    co_await WaitForSeconds(0.5f);
    float t = 0;
    while (view) {
        // t is the share of the duration that has passed. With a duration of 0.5 s, 0.25 s of
        // frames give t = 0.5, and a scroll from 1 to 0 stands at 0.5. Once t reaches 1 the exact
        // end position is written, so a long last frame cannot overshoot.
        t = t + Time::deltaTime / duration;
        if (t >= 1) {
            view->SetVerticalNormalizedPosition(endPosition);
            co_return;
        }
        view->SetVerticalNormalizedPosition(startPosition +
                                            std::clamp(t, 0.0f, 1.0f) * (endPosition - startPosition));
        co_await NextFrame();
    }
}

// The tweens run on their own while the waits set the order, 2.5 s in all: 0.3 s of fading and
// scaling, 1 s for the cards to land, 0.5 s to open child 0 of each card, then 0.2 s and 0.5 s
// before the buttons come on. A wait that follows a move matches its tween, so changing one
// duration means changing the other.
Routine ModeSelection::CardsMovement() {
    if (!ready_) co_return;
    Transform* cards = moddeSelection->transform();
    SoundManager::PlayClip(&SoundManager::ModeSelectionPanels);
    for (int i = 0; i < 3; ++i) {
        GameObject* card = cards->GetChild(i)->gameObject();
        FadeIn(card->GetComponent<Image>(), 2.0f);
        FadeIn(SceneCheck::FindComponent<Image>(card, {1}), 2.0f);
        // Only the middle card has a further image under child 1; Start requires that node for
        // card 1 alone.
        if (i == 1) FadeIn(SceneCheck::FindComponent<Image>(card, {1, 0}), 2.0f);
        card->transform()->DOScale(1.0f, 1.0f).SetEase(Ease::Linear);
    }
    co_await WaitForSeconds(0.3f);

    // The dummy objects only mark targets. The outer cards take over just the y of theirs and the
    // middle card just the x, so the other axis stays as the scene placed it.
    cards->GetChild(0)->DOMoveY(dummyTraditional->transform()->position().y, 1.0f).SetEase(Ease::OutBack);
    cards->GetChild(1)->DOMoveX(dummyVS->transform()->position().x, 1.0f).SetEase(Ease::InOutQuart);
    cards->GetChild(2)->DOMoveY(dummySimple->transform()->position().y, 1.0f).SetEase(Ease::OutBack);
    co_await WaitForSeconds(1.0f);

    for (int i = 0; i < 3; ++i) cards->GetChild(i)->GetChild(0)->DOScaleX(1.0f, 0.5f).SetEase(Ease::Linear);
    co_await WaitForSeconds(0.5f);

    for (int i = 0; i < 3; ++i)
        cards->GetChild(i)
            ->GetChild(0)
            ->GetChild(0)
            ->DOScaleX(kRibbonInnerScaleX, 0.5f)
            .SetEase(Ease::Linear);
    SoundManager::PlayClip(&SoundManager::bottomPanelBtns);
    co_await WaitForSeconds(0.2f);

    cards->GetChild(0)->GetChild(2)->gameObject()->SetActive(true);
    co_await WaitForSeconds(0.5f);

    DOTween::Play("Card1_1");
    DOTween::Play("Card1_2");
    DOTween::Play("Card1_3");
    cards->GetChild(8)->gameObject()->SetActive(true);
    // The card buttons are enabled last, after the cards have settled. A card without a Button is
    // passed over, as Start does not require one.
    for (int i = 0; i < 3; ++i)
        if (auto* button = cards->GetChild(i)->gameObject()->GetComponent<Button>()) button->SetEnabled(true);
    DOTween::Play("TittleID");
}

// ready_ is tested first, so a scene that failed its check does not use up the choice. Nothing
// here sets chosen_ back to false, so a caller that gets true must go on to leave the scene.
bool ModeSelection::TakeChoice() {
    if (!ready_) return false;
    if (chosen_) {
        Debug::Log("ModeSelection: a choice is already under way; the tap is ignored");
        return false;
    }
    chosen_ = true;
    return true;
}

void ModeSelection::ChooseMode(const char* analyticsName) {
    // The mode is read from the selected button's node name, so that button is looked up before
    // TakeChoice: a tap with nothing selected is dropped without using up the scene's one choice.
    GameObject* button = EventSystem::current()->currentSelectedGameObject();
    if (!button) {
        Debug::LogWarning("ModeSelection: no mode button is selected; the tap is ignored");
        return;
    }
    if (!TakeChoice()) return;
    SoundManager::PlayClip(&SoundManager::modeSelection);
    miniObj->SetActive(true);
    modeSelected = button->name();
    GameManager::Instance()->FModeName = analyticsName;
    StartCoroutine(GoToGamePlay());
}

void ModeSelection::ModeSelectionBTN() {
    ChooseMode("indianmakeover");
}

void ModeSelection::ModeSelectionBTN2() {
    ChooseMode("bridalmultiplayer");
}

void ModeSelection::minigme() {
    if (!TakeChoice()) return;
    SoundManager::PlayClip(&SoundManager::modeSelection);
    miniObj->SetActive(true);
    StartCoroutine(GoToMiniGame());
}

void ModeSelection::Event_Btn() {
    if (!ready_) return;
    SoundManager::PlayClip(&SoundManager::bottomBtnsinMainMenu);
    EventCard_Panel->SetActive(true);
    EventCard_Panel->GetComponent<CanvasGroup>()->DOFade(1.0f, 0.6f).SetEase(Ease::Linear);
}

void ModeSelection::BackEvent_Btn() {
    if (!ready_) return;
    SoundManager::PlayClip(&SoundManager::bottomPanelBtns);
    auto* group = EventCard_Panel->GetComponent<CanvasGroup>();
    // The fade in may still be running, for example when the panel is closed 0.3 s into its 0.6 s.
    // It is stopped before alpha is set to 0, or it would go on raising it and the next opening
    // would not start from clear.
    DOTween::Kill(group);
    group->alpha = 0.0f;
    EventCard_Panel->SetActive(false);
}

// Both wedding buttons are switched off whichever was tapped; Start has made sure that each card
// has a Button on child 1. The sceneName written here lasts only until StartOverlay replaces it
// with "GamePlay" after the intro.
void ModeSelection::ChooseWedding(const char* analyticsName, const char* eventType) {
    if (!TakeChoice()) return;
    SoundManager::PlayClip(&SoundManager::modeSelection);
    SoundManager::PlayClip(&SoundManager::playbtn);
    for (GameObject* card : {NorthCard_Obj.get(), SouthCard_Obj.get()})
        SceneCheck::Find(card, {1})->GetComponent<Button>()->SetEnabled(false);
    miniObj->SetActive(true);
    GameManager* game = GameManager::Instance();
    game->FModeName = analyticsName;
    game->GameCategory = "Event";
    game->EventType = eventType;
    game->sceneName = "ModeSelection";
    StartCoroutine(EventLoading());
}

void ModeSelection::SouthWedding_Btn() {
    ChooseWedding("Sareeevent", "SouthDressing");
}

void ModeSelection::NorthWedding_Btn() {
    ChooseWedding("LehengeEvent", "NorthDressing");
}

// ready_ is not tested, so the player can still leave a scene whose check failed.
void ModeSelection::BackBtn() {
    SoundManager::PlayClip(&SoundManager::bottomPanelBtns);
    SceneManager::LoadScene("MainMenu");
}

// Start calls this while it is still checking the scene, so an unset scaleUser or a missing parent
// gives null instead of being followed.
GameObject* ModeSelection::PlayerAvatar() const {
    Transform* parent = scaleUser ? scaleUser->transform()->parent() : nullptr;
    Transform* grandparent = parent ? parent->parent() : nullptr;
    return grandparent ? SceneCheck::Find(grandparent->gameObject(), {1}) : nullptr;
}

void ModeSelection::StartOverlay(const char* sceneName) {
    GameManager::Instance()->sceneName = sceneName;
    // By now chosen_ blocks any further choice, so without an overlay the destination is loaded
    // directly; otherwise the player would be left waiting on a choice that leads nowhere.
    if (!MiniLoading::instance) {
        Debug::LogError(std::string("ModeSelection: the scene has no loading overlay; \"") + sceneName +
                        "\" is loaded at once");
        SceneManager::LoadScene(sceneName);
        return;
    }
    // The overlay is up from the tap on, holding taps through the versus intro; its bar and text wait
    // hidden in the scene until now, so that no empty bar stands still for the length of the intro.
    for (int i = 0; i < miniObj->transform()->childCount(); ++i)
        miniObj->transform()->GetChild(i)->gameObject()->SetActive(true);
    StartCoroutine(MiniLoading::instance->FadeIN_Loading());
}

// Takes 3.5 s in all. Callers await it, so the portraits get their final scale only after the
// intro is over.
Routine ModeSelection::VersusIntro() {
    animi->SetEnabled(true);
    SoundManager::PlayClip(&SoundManager::vsScreensMerge);
    co_await WaitForSeconds(1.0f);
    SoundManager::PlayClip(&SoundManager::vscharsCollide);
    shineParticles->Play();
    co_await WaitForSeconds(2.5f);
}

Routine ModeSelection::ToGamePlay() {
    for (GameObject* portrait : {scaleUser.get(), scaleRandom.get()}) {
        // A duration of 0 puts the portrait at its final scale without a visible tween; the 1 s
        // wait below leaves room for the 0.5 s name fade.
        portrait->transform()->DOScale(kPortraitScale, 0.0f).SetEase(Ease::Linear);
        if (auto* name = SceneCheck::Find(portrait, {0})->GetComponent<Text>()) name->DOFade(1.0f, 0.5f);
    }
    co_await WaitForSeconds(1.0f);
    StartOverlay("GamePlay");
}

// "SimpleSelection" skips the intro and reaches the overlay after about 1 s; any other mode gets
// there after about 4.5 s.
Routine ModeSelection::GoToGamePlay() {
    GameManager::Instance()->modeName = modeSelected;
    if (modeSelected != "SimpleSelection") co_await VersusIntro();
    co_await ToGamePlay();
}

// A wedding always plays the versus intro and, unlike GoToGamePlay, leaves GameManager's modeName
// as it was.
Routine ModeSelection::EventLoading() {
    miniObj->SetActive(true);
    co_await VersusIntro();
    co_await ToGamePlay();
}

Routine ModeSelection::GoToMiniGame() {
    co_await WaitForSeconds(1.0f);
    StartOverlay("LeftRight");
}
