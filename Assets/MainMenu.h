#pragma once
// MainMenu: the controller of the hub scene "MainMenu". It shows the gem balance and the profile
// badge, restores the music button from "Volume", plays the entrance, and serves the menu's buttons:
// Play, the mini game, the fortune wheel panel, the profile editor (name and avatar), remove ads and
// four links. Other scenes are loaded directly, never through the loading overlay.
//
// The four links are settings of the menu (scene fields with defaults): the rate button opens the
// store-page prefix followed by the app's package identifier.
#include <string>

#include "core/component.h"
#include "core/game_object.h"
#include "core/ref.h"
#include "core/routine.h"
#include "ui/input_field.h"

class MainMenu : public Component {
  public:
    Ref<GameObject> tittleObj;
    Ref<GameObject> flowerObj;
    Ref<GameObject> socialBtns;  // child 0 the music button; its child 0's image shows the music state
    Ref<GameObject> profileObj;  // child 0's image the avatar frame, child 1's text the player name
    Ref<GameObject> gemBar;      // child 1's text the gem balance
    Ref<GameObject> dummyProfile;
    Ref<GameObject> dummyGemBar;
    Ref<GameObject> playBtn;
    Ref<GameObject> profilePanel;  // child 0 the window; its child 2's child 0 previews the frame
    Ref<InputField> UserName;
    Ref<GameObject> spinObj;  // children 0, 1 and 2 scale in when the wheel panel opens
    Ref<GameObject> spinIcon;
    Ref<GameObject> PromoObj;
    Ref<GameObject> SpinBackBtn;
    Ref<GameObject> SpinBtn;  // child 0: the marker shown once the wheel was spun
    bool isTrue = false;      // music on, as the music button shows it

    // Link settings.
    std::string storeLinkPrefix = "https://play.google.com/store/apps/details?id=";
    std::string moreGamesLink = "https://play.google.com/store/apps/dev?id=zarnikastudio";
    std::string privacyPolicyLink = "https://zarnikastudio.com/privacy-policy";
    std::string crossPromoLink;

    // The running menu controller; set when the scene starts.
    static inline MainMenu* instance = nullptr;

    void Start() override;
    void OnDestroy() override;

    void Profile();
    void Close();
    void AvatarSelection();
    void UpdateProfileName();
    void GoToModeSelection();
    void GameLeftRight();
    void EnableSpin();
    void SpinBack_fun();
    void RemoveAds();
    void Rateus();
    void MoreGames();
    void privacyPolicy();
    void CrossPromo_1();

    Routine MainMenuObjects_Movement();
    Routine OpenProfile();
    Routine CloseProfile();
    Routine OpenSpinCall();

  private:
    void RestoreMusic();
    static void OpenLink(const std::string& link, const char* what);

    bool ready_ = false;
};
