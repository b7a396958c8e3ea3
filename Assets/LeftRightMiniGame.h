#pragma once
// LeftRightMiniGame: the controller of the mini game "LeftRight". On each turn two options of one
// category jump in beside the doll, the right one drawn from entries 0 to 4 of the turn's list and the
// left one from entries 5 to 9; the tapped option is put on the doll and the next category follows.
// Five dress turns are followed by an ad break and four makeup turns on the face close up; then the
// win panel pays 30 gems, or 60 after a rewarded ad, and the game returns to "SelectionScene" behind
// its loading bar. While the lock badge "RewardedAD" shows, the right option needs a rewarded ad.
//
// The option buttons forward their taps through `Click`. The win panel pays once: after a prize or
// the back button, neither prize button pays again, and they take no taps while the panel is clear.
// A doubled prize is stored when the ad grants it; the gems fly and the game leaves after the ad is
// closed. One leave at a time: once Back is tapped, the game only leaves.
#include <string>
#include <vector>

#include "core/component.h"
#include "core/game_object.h"
#include "core/ref.h"
#include "core/routine.h"
#include "resources/resources.h"

class LeftRightMiniGame : public Component {
  public:
    std::string Flag = "Dress";  // "Dress" during the dress stage, "makeup" afterwards
    int tp = 0;                  // dress turn 0..4; 5 when the stage is over
    int tpMakeup = 0;            // makeup turn 0..3; 10 when the game is over
    Ref<GameObject> rightBtn;    // child 0 shows the option's picture
    Ref<GameObject> leftBtn;
    std::vector<Ref<GameObject>> ItemToReplace;   // the doll's layer of each dress turn
    std::vector<Ref<GameObject>> ItemToReplace2;  // the doll's layer of each makeup turn
    std::vector<Ref<GameObject>> Icons;           // the category icon of each dress turn
    std::vector<Ref<GameObject>> Icon2;           // the category icon of each makeup turn
    std::vector<Sprite*> Allitems;                // every wearable picture, named like its option
    std::vector<Sprite*> b_Dress, b_Shoes, b_hairs, b_mehndi, b_bangles;
    std::vector<Sprite*> b_makeup, b_jewelary, b_bindi, b_lips;
    Ref<GameObject> BackButton;

    void Start() override;

    Routine CatSetter();
    Routine CatSetterMakeup();
    // A tapped option; `option` is child 0 of the tapped button.
    void ButtonClick(GameObject* option);
    void ButtonClickMaekup(GameObject* option);

    // The win panel and the back button.
    void NoThanks();
    void Claim2X();
    void BackToHome();

    // Rewarded-ad actions: the lock badge opens; the doubled prize is paid.
    void rev();
    void CompleteMethod();

    Routine ADLoading();
    Routine ADLoadingScene();
    Routine backwait();

  private:
    // One choice of a stage: puts the picture named like `option`'s on layers[turn] and moves on.
    void Choose(GameObject* option, int& turn, const std::vector<Ref<GameObject>>& layers,
                const std::vector<Ref<GameObject>>& icons, bool dress);
    void DressStageEnd();
    Routine MakeupStageEnd();
    // Both option buttons jump in and take taps.
    void ButtonsIn();
    // The option list of a turn of the dress or the makeup stage; null (logged) for no such turn.
    const std::vector<Sprite*>* TurnList(bool dress, int turn) const;
    // The right option from entries 0..4, the left one from 5..9.
    void ShowOptions(const std::vector<Sprite*>* options);
    Routine ButtonsOut();
    Routine LockAgain();
    Routine FillBar();
    // The loading overlay fades in over the empty bar, the back button hides and the bar fills.
    Routine CoverAndFill();
    // Pays `gems` and names them on the win panel, once per game.
    bool Pay(int gems);

    // A prize was paid or the player is leaving: the win panel pays nothing more, and no turn, stage
    // break or win panel follows.
    bool done_ = false;
    Coroutine stageBreak_;  // the ad break between the stages (ADLoading)
};
