/*
 * Fills the menu from the saved preferences, brings its parts in with one timed coroutine and then
 * answers the buttons. `Start` checks the scene's nodes and keeps the result in `ready_`; handlers
 * that touch those nodes return early without it, while scene changes, links and hiding ads work
 * regardless. The profile and spin panels are switched on before they are scaled in. A chosen name
 * goes to the preferences and to `GameManager`, a chosen avatar to `GameManager`, from where
 * `Start` takes its picture.
 */
#include "MainMenu.h"

#include <string>

#include "Script/Utility/GameManager.h"
#include "Script/Utility/SceneCheck.h"
#include "Scripts/BGSoundScript.h"
#include "Scripts/FortuneWheelManager.h"
#include "Scripts/PrefsKeys.h"
#include "Scripts/SoundManager.h"
#include "UlvaneAds/Scripts/UlvaneAds.h"
#include "core/log.h"
#include "core/reflection.h"
#include "core/scene_manager.h"
#include "resources/resources.h"
#include "services/application.h"
#include "tween/tween.h"
#include "ui/event_system.h"
#include "ui/image.h"
#include "ui/text.h"

BD_REGISTER_COMPONENT(MainMenu) {
    r.Field("tittleObj", &MainMenu::tittleObj);
    r.Field("flowerObj", &MainMenu::flowerObj);
    r.Field("socialBtns", &MainMenu::socialBtns);
    r.Field("profileObj", &MainMenu::profileObj);
    r.Field("gemBar", &MainMenu::gemBar);
    r.Field("dummyProfile", &MainMenu::dummyProfile);
    r.Field("dummyGemBar", &MainMenu::dummyGemBar);
    r.Field("playBtn", &MainMenu::playBtn);
    r.Field("profilePanel", &MainMenu::profilePanel);
    r.Field("UserName", &MainMenu::UserName);
    r.Field("spinObj", &MainMenu::spinObj);
    r.Field("spinIcon", &MainMenu::spinIcon);
    r.Field("PromoObj", &MainMenu::PromoObj);
    r.Field("SpinBackBtn", &MainMenu::SpinBackBtn);
    r.Field("SpinBtn", &MainMenu::SpinBtn);
    r.Field("isTrue", &MainMenu::isTrue);
    r.Field("storeLinkPrefix", &MainMenu::storeLinkPrefix);
    r.Field("moreGamesLink", &MainMenu::moreGamesLink);
    r.Field("privacyPolicyLink", &MainMenu::privacyPolicyLink);
    r.Field("crossPromoLink", &MainMenu::crossPromoLink);
    r.Method("Profile", &MainMenu::Profile);
    r.Method("Close", &MainMenu::Close);
    r.Method("AvatarSelection", &MainMenu::AvatarSelection);
    r.Method("UpdateProfileName", &MainMenu::UpdateProfileName);
    r.Method("GoToModeSelection", &MainMenu::GoToModeSelection);
    r.Method("GameLeftRight", &MainMenu::GameLeftRight);
    r.Method("EnableSpin", &MainMenu::EnableSpin);
    r.Method("SpinBack_fun", &MainMenu::SpinBack_fun);
    r.Method("RemoveAds", &MainMenu::RemoveAds);
    r.Method("Rateus", &MainMenu::Rateus);
    r.Method("MoreGames", &MainMenu::MoreGames);
    r.Method("privacyPolicy", &MainMenu::privacyPolicy);
    r.Method("CrossPromo_1", &MainMenu::CrossPromo_1);
    r.Method("MainMenuObjects_Movement", &MainMenu::MainMenuObjects_Movement);
    r.Method("OpenProfile", &MainMenu::OpenProfile);
    r.Method("CloseProfile", &MainMenu::CloseProfile);
    r.Method("OpenSpinCall", &MainMenu::OpenSpinCall);
}

namespace {
// Until an avatar is chosen the path is "Profile/FramePic/Avatar_1".
std::string FramePath(const GameManager::Name& avatar) {
    return "Profile/FramePic/" + avatar.value_or("Avatar_1");
}
}  // namespace

void MainMenu::Start() {
    // Set ahead of the check, so `instance` points here even when the scene turns out to be
    // incomplete.
    instance = this;
    // The index lists are child paths and repeat those used further down, where the results are
    // used without a null test. A change to the node hierarchy has to be made in both places.
    // Asking for child 2 of `spinObj` covers children 0 and 1 as well.
    ready_ = SceneCheck("MainMenu")
                 .Need(tittleObj, "tittleObj")
                 .Need(flowerObj, "flowerObj")
                 .Need(socialBtns, "socialBtns")
                 .NeedComponent<Image>(profileObj, "profileObj", {0}, "Image")
                 .NeedComponent<Text>(profileObj, "profileObj", {1}, "Text")
                 .NeedComponent<Text>(gemBar, "gemBar", {1}, "Text")
                 .Need(dummyProfile, "dummyProfile")
                 .Need(dummyGemBar, "dummyGemBar")
                 .Need(playBtn, "playBtn")
                 .NeedComponent<Image>(profilePanel, "profilePanel", {0, 2, 0}, "Image")
                 .Need(UserName ? UserName->gameObject() : nullptr, "UserName")
                 .Need(spinObj, "spinObj", {2})
                 .Need(spinIcon, "spinIcon")
                 .Need(PromoObj, "PromoObj")
                 .Need(SpinBackBtn, "SpinBackBtn")
                 .Need(SpinBtn, "SpinBtn", {0})
                 .Report();
    if (!ready_) return;

    // Any other stored value leaves the child in the state the scene gave it.
    if (PrefsKeys::SpinOneTime.Get() == 1) SceneCheck::Find(SpinBtn, {0})->SetActive(true);
    SceneCheck::Find(gemBar, {1})->GetComponent<Text>()->text = std::to_string(PrefsKeys::GemsTotal.Get());
    // Seeds the default name a single time. Without the `Once` mark each start would overwrite the
    // name the player typed. It has to run before the two reads of the name below.
    if (PrefsKeys::Once.Get() == 0) {
        PrefsKeys::PlayerName.Set("You");
        PrefsKeys::Once.Set(1);
    }
    SceneCheck::Find(profileObj, {1})->GetComponent<Text>()->text = PrefsKeys::PlayerName.Get();
    UserName->SetText(PrefsKeys::PlayerName.Get());  // the editor opens on the name as it stands
    SceneCheck::FindComponent<Image>(profileObj, {0})->sprite =
        Resources::LoadSprite(FramePath(GameManager::Instance()->avatar));
    RestoreMusic();
    StartCoroutine(MainMenuObjects_Movement());
}

void MainMenu::OnDestroy() {
    // Another menu may have taken over `instance` before this one is destroyed; the test keeps
    // that newer pointer.
    if (instance == this) instance = nullptr;
}

void MainMenu::RestoreMusic() {
    // A row without a music button still restores the music.
    Image* musicSprite = SceneCheck::FindComponent<Image>(socialBtns, {0, 0});
    const char* sprite = nullptr;
    // The stored number runs against its name: 1 means the music is off and 0 means it is on. Any
    // other value leaves the music, `isTrue` and the button's picture unchanged.
    switch (PrefsKeys::Volume.Get()) {
        case 1:
            isTrue = false;
            BGSoundScript::instance()->StopMusic();
            sprite = "MainMenu/MusicOff";
            break;
        case 0:
            isTrue = true;
            BGSoundScript::instance()->LoadingSound();
            sprite = "MainMenu/MusicOn";
            break;
        default:
            break;
    }
    if (sprite && musicSprite) musicSprite->sprite = Resources::LoadSprite(sprite);
}

// The parts enter one after another and the waits set the rhythm: 2.9 s plus 0.3 s for each social
// button, so a row of four takes 4.1 s in all.
Routine MainMenu::MainMenuObjects_Movement() {
    if (!ready_) co_return;
    SoundManager::PlayClip(&SoundManager::logoApear);
    flowerObj->SetActive(true);
    flowerObj->transform()->DOScale(1.0f, 0.8f).SetEase(Ease::OutBack);
    co_await WaitForSeconds(0.8f);

    tittleObj->transform()->DOScale(1.0f, 0.5f).SetEase(Ease::OutBack);
    co_await WaitForSeconds(0.5f);

    DOTween::Play("TittleID");
    for (int i = 0; i < socialBtns->transform()->childCount(); ++i) {
        SoundManager::PlayClip(&SoundManager::bottomBtnsinMainMenu);
        socialBtns->transform()->GetChild(i)->DOLocalMoveY(-39.99995f, 0.6f).SetEase(Ease::OutBack);
        // Half the length of the slide, so the next button sets off while the previous one is
        // still moving.
        co_await WaitForSeconds(0.3f);
    }

    SoundManager::PlayClip(&SoundManager::leftIcons);
    // `dummyProfile` serves as a position marker: only its x is taken, so the profile keeps its
    // own height. The gem bar uses `dummyGemBar` in the same way.
    profileObj->transform()->DOMoveX(dummyProfile->transform()->position().x, 0.5f).SetEase(Ease::Linear);
    co_await WaitForSeconds(0.3f);

    SoundManager::PlayClip(&SoundManager::rightIcons);
    gemBar->transform()->DOMoveX(dummyGemBar->transform()->position().x, 0.5f).SetEase(Ease::Linear);
    co_await WaitForSeconds(0.3f);

    SoundManager::PlayClip(&SoundManager::playbtnAppear);
    playBtn->transform()->DOScale(1.0f, 0.5f).SetEase(Ease::OutBack);
    co_await WaitForSeconds(0.5f);

    PromoObj->SetActive(true);
    spinIcon->transform()->DOScale(1.5f, 0.5f).SetEase(Ease::OutBack);
    co_await WaitForSeconds(0.5f);
}

void MainMenu::Profile() {
    if (!ready_) return;
    SoundManager::PlayClip(&SoundManager::profileBtn);
    StartCoroutine(OpenProfile());
}

void MainMenu::Close() {
    if (!ready_) return;
    SoundManager::PlayClip(&SoundManager::profileBtn);
    StartCoroutine(CloseProfile());
}

Routine MainMenu::OpenProfile() {
    if (!ready_) co_return;
    // Has to be active before child 0 scales up, or the growth would not be seen.
    profilePanel->SetActive(true);
    SoundManager::PlayClip(&SoundManager::profilepanelAppear);
    profilePanel->transform()->GetChild(0)->DOScale(1.0f, 0.5f).SetEase(Ease::OutBack);
    co_await WaitForSeconds(0.5f);
}

Routine MainMenu::CloseProfile() {
    if (!ready_) co_return;
    SoundManager::PlayClip(&SoundManager::profilepanelDisappear);
    profilePanel->transform()->GetChild(0)->DOScale(0.0f, 0.5f).SetEase(Ease::InBack);
    co_await WaitForSeconds(0.5f);
    // Switched off only after the 0.5 s shrink; doing it earlier would cut the animation short.
    profilePanel->SetActive(false);
}

void MainMenu::AvatarSelection() {
    if (!ready_) return;
    // The handler receives no argument, so the tapped button is taken from the event system's
    // current selection.
    GameObject* button = EventSystem::current()->currentSelectedGameObject();
    if (!button) {
        Debug::LogWarning("MainMenu: no avatar button is selected; the tap is ignored");
        return;
    }
    SoundManager::PlayClip(&SoundManager::avatarSelection);
    // The marks of the whole row go off first and the tapped button's mark goes on afterwards,
    // which leaves one mark in the row. In the reverse order the new mark would be cleared too.
    if (Transform* row = button->transform()->parent())
        for (Transform* avatar : row->children())
            if (Image* mark = SceneCheck::FindComponent<Image>(avatar->gameObject(), {0}))
                mark->SetEnabled(false);
    if (Image* mark = SceneCheck::FindComponent<Image>(button, {0})) mark->SetEnabled(true);

    // The button's node name doubles as the picture's name: a button called "Avatar_3" loads
    // "Profile/FramePic/Avatar_3". Renaming a button therefore needs a picture of the same name.
    Sprite* frame = Resources::LoadSprite(FramePath(button->name()));
    SceneCheck::FindComponent<Image>(profilePanel, {0, 2, 0})->sprite = frame;
    SceneCheck::FindComponent<Image>(profileObj, {0})->sprite = frame;
    // Kept outside the scene's nodes, so the next `Start` can show the same frame.
    GameManager::Instance()->avatar = button->name();
}

void MainMenu::UpdateProfileName() {
    if (!ready_) return;
    GameManager::Instance()->UserName = UserName->text;
    // The text is taken as typed, without trimming or a test for an empty name, and `Start` shows
    // it again from the preferences.
    PrefsKeys::PlayerName.Set(UserName->text);
    if (Text* label = profileObj->GetComponentInChildren<Text>(true))
        label->text = PrefsKeys::PlayerName.Get();
}

// Uses none of the checked nodes and so does not ask for `ready_`; the game can be started even
// from an incomplete menu.
void MainMenu::GoToModeSelection() {
    SoundManager::PlayClip(&SoundManager::playbtn);
    SceneManager::LoadScene("SelectionScene");
}

void MainMenu::GameLeftRight() {
    SoundManager::PlayClip(&SoundManager::bottomBtnsinMainMenu);
    // Written before the load, so the name is in place when the new scene starts.
    GameManager::Instance()->sceneName = "LeftRight";
    SceneManager::LoadScene("LeftRight");
}

void MainMenu::EnableSpin() {
    if (!ready_) return;
    SoundManager::PlayClip(&SoundManager::bottomBtnsinMainMenu);
    // The panel is activated before the coroutine starts scaling its children.
    spinObj->SetActive(true);
    StartCoroutine(OpenSpinCall());
}

Routine MainMenu::OpenSpinCall() {
    if (!ready_) co_return;
    SoundManager::PlayClip(&SoundManager::bottomBtnsinMainMenu);
    spinObj->transform()->GetChild(0)->DOScale(1.0f, 0.5f).SetEase(Ease::OutBack);
    co_await WaitForSeconds(0.5f);

    SoundManager::PlayClip(&SoundManager::leftIcons);
    spinObj->transform()->GetChild(1)->DOScale(1.0f, 0.5f).SetEase(Ease::OutBack);
    spinObj->transform()->GetChild(2)->DOScale(1.0f, 0.5f).SetEase(Ease::OutBack);
    co_await WaitForSeconds(0.5f);

    // Shown after both 0.5 s steps, so the panel cannot be closed with this button while its parts
    // are still growing.
    SpinBackBtn->SetActive(true);
}

void MainMenu::SpinBack_fun() {
    if (!ready_) return;
    // A paid spin plays out to its prize on screen.
    if (auto* wheel = FindObjectOfType<FortuneWheelManager>(true); wheel && wheel->Turning()) return;
    SoundManager::PlayClip(&SoundManager::bottomBtnsinMainMenu);
    SpinBackBtn->SetActive(false);
    spinObj->SetActive(false);
    // A tween of zero length puts the three parts back to scale 0, so the next opening can grow
    // them again from nothing.
    for (int i = 0; i < 3; ++i) spinObj->transform()->GetChild(i)->DOScale(0.0f, 0.0f).SetEase(Ease::Linear);
}

void MainMenu::RemoveAds() {
    UlvaneAds::Instance()->HideAllAds();
}

// The tap sounds even when there is no link; an empty link is logged and does not reach `OpenURL`.
// `what` appears only in that log line.
void MainMenu::OpenLink(const std::string& link, const char* what) {
    SoundManager::PlayClip(&SoundManager::bottomPanelBtns);
    if (link.empty()) {
        Debug::Log(std::string("MainMenu: no ") + what + " link is set");
        return;
    }
    Application::OpenURL(link);
}

void MainMenu::Rateus() {
    // The identifier follows the prefix directly, so the prefix has to carry any separator itself.
    OpenLink(storeLinkPrefix + Application::identifier(), "store page");
}

void MainMenu::MoreGames() {
    OpenLink(moreGamesLink, "more-games");
}

void MainMenu::privacyPolicy() {
    OpenLink(privacyPolicyLink, "privacy-policy");
}

void MainMenu::CrossPromo_1() {
    OpenLink(crossPromoLink, "cross-promotion");
}
