#pragma once
// ModeSelection: the controller of "SelectionScene", where the player chooses how to play: two mode
// cards (the card button's node name is the mode: "SimpleSelection" plays alone, any other name a
// versus match), two wedding events (lehenga only in the north, saree only in the south), the
// left/right mini game and the way back to the main menu.
//
// A choice writes the mode into GameManager, plays the versus intro where one applies and hands over
// to the loading overlay. Once a choice is made further choices are ignored until the scene is left.
// The cards' entrance, CardsMovement, is started by the scene (an animation event), not by Start.
#include <string>

#include "core/component.h"
#include "core/game_object.h"
#include "core/ref.h"
#include "core/routine.h"
#include "render/animator.h"
#include "render/particle_system.h"
#include "ui/scroll_rect.h"
#include "ui/text.h"

class ModeSelection : public Component {
  public:
    Ref<GameObject> moddeSelection;  // children 0, 1, 2 the mode cards; child 8 shown after the entrance
    Ref<GameObject> dummyTraditional;
    Ref<GameObject> dummySimple;
    Ref<GameObject> dummyVS;
    Ref<GameObject> scaleUser;    // child 0's text fades in; child 1 of its grandparent shows the avatar
    Ref<GameObject> scaleRandom;  // child 0's text fades in
    Ref<GameObject> miniObj;      // the scene's loading overlay
    Ref<GameObject> EventCard_Panel;
    Ref<GameObject> NorthCard_Obj;  // the button sits on child 1
    Ref<GameObject> SouthCard_Obj;  // the button sits on child 1
    Ref<Animator> animi;            // the versus intro; enabled when the intro starts
    std::string modeSelected;
    Ref<Text> UserName;
    Ref<ParticleSystem> shineParticles;
    Ref<ScrollRect> selectionscroll;

    void Start() override;

    void ModeSelectionBTN();
    void ModeSelectionBTN2();
    void minigme();
    void Event_Btn();
    void BackEvent_Btn();
    void SouthWedding_Btn();
    void NorthWedding_Btn();
    void BackBtn();
    Routine CardsMovement();

  private:
    Routine SceneStart();
    Routine GoToGamePlay();
    Routine GoToMiniGame();
    Routine EventLoading();
    Routine AutoScroll2(ScrollRect* srollRect, float startPosition, float endPosition, float duration);

    // The mode card taps: the first choice of the scene wins.
    void ChooseMode(const char* analyticsName);
    void ChooseWedding(const char* analyticsName, const char* eventType);
    // True for the first choice of the scene; later ones are ignored.
    bool TakeChoice();
    // The versus intro: the animation, the two portraits meeting, the shine.
    Routine VersusIntro();
    // Both portraits take their final scale and their names fade in; then the overlay to "GamePlay".
    Routine ToGamePlay();
    // The node showing the player's avatar: child 1 of scaleUser's grandparent.
    GameObject* PlayerAvatar() const;
    // Sets the destination and starts the scene's loading overlay on this controller.
    void StartOverlay(const char* sceneName);

    bool ready_ = false;
    bool chosen_ = false;
};
