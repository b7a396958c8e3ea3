#pragma once
// DressUp_Scene: the controller of the play scene "GamePlay". It holds the scene's panels, markers
// and the two brides (assigned in the scene), plays the intro, switches between the dress-up and the
// makeup mode, opens the category panels, puts items and makeup on the player's bride while the
// opponent's bride gets a random item of the same category, takes items off again, and brings up the
// submit button once enough has been chosen.
//
// Buttons bind its operations by name ("/Controller:DressUp_Scene.Lehenga"); the tapped button is the
// event system's selected object. The versus and result fields are scene data used by the match.
#include <memory>
#include <string>
#include <vector>

#include "Script/Utility/GameManager.h"
#include "core/component.h"
#include "core/game_object.h"
#include "core/ref.h"
#include "core/routine.h"
#include "render/particle_system.h"
#include "ui/scroll_rect.h"

struct ItemCategory;
class SpriteRenderer;
class Texture;

class DressUp_Scene : public Component {
  public:
    // The controller of the play scene loaded last.
    static inline DressUp_Scene* instance = nullptr;

    // Characters and effects.
    Ref<GameObject> charObj;
    Ref<GameObject> randomChar;
    Ref<GameObject> bgObj;
    Ref<GameObject> ParticlesObject;  // child 1: the sparkle burst

    // Layout.
    Ref<GameObject> mainCanvas;  // child 2 the makeup bar, child 3 the dress-up bar
    Ref<GameObject> dummyModeIN;
    Ref<GameObject> dummyModeOut;
    Ref<GameObject> selectionPanel;  // child 0 dress-up list, child 1 makeup list
    Ref<GameObject> dummySelectionPanel;
    Ref<GameObject> dummySelectionPanelIN;
    Ref<GameObject> dummySelectionPanelOUT;
    Ref<ScrollRect> MainScroll;
    std::vector<Ref<GameObject>> Panel_array;
    std::vector<Ref<ScrollRect>> panelscroll;
    Ref<GameObject> bottomPanel;
    Ref<GameObject> brushPanel;
    Ref<GameObject> brushPanelDummyIN;
    Ref<GameObject> brushPanelDummyOUT;
    Ref<GameObject> loadingPanel;
    Ref<GameObject> dummyLoadingPanel;
    Ref<GameObject> dummyLoadingOut;
    Ref<GameObject> miniObj;

    // Heads-up display.
    Ref<GameObject> profileObj;  // child 0 avatar image, child 2 name text
    Ref<GameObject> gemBar;      // child 1 the gem count text
    Ref<GameObject> GemIcon;
    Ref<GameObject> exitBtn;
    Ref<GameObject> homeBtn;
    Ref<GameObject> backbutton;
    Ref<GameObject> submitBtn;
    Ref<GameObject> submitnew;
    Ref<GameObject> dummyProfile;
    Ref<GameObject> dummyGemBar;
    Ref<GameObject> dummyExit;
    Ref<GameObject> dummyHome;

    // Popups.
    Ref<GameObject> notEnoughcoins;  // child 0 scales in and out
    Ref<GameObject> notDressed;
    Ref<GameObject> exitPanel;

    // Selection state.
    Ref<GameObject> itemSelection;  // the category button tapped last
    Ref<GameObject> clicked;        // the item button tapped last
    std::string ItemName;
    Ref<GameObject> modeSelected;
    int first = 0;
    Ref<GameObject> objREF;
    Ref<GameObject> GetObj;  // the lock overlay whose purchase opened the popup

    // Counters.
    int dressupcounter = 0;
    int makeupcounter = 0;
    int counter = 0;

    // Versus and result.
    Ref<GameObject> timerBar;
    Ref<GameObject> dummyTimerIN;
    Ref<GameObject> dummyTimerOUT;
    Ref<GameObject> rewardScreen;
    Ref<GameObject> dummyRewardText;
    Ref<GameObject> dummyRewardPopUp;
    Ref<GameObject> dummyClaim;
    Ref<GameObject> dummyClaimReward;
    Ref<GameObject> progressChecker;  // the checklist board: groups 0..2 of rows
    Ref<GameObject> progressChecker2;
    Ref<GameObject> firstOBJ;
    Ref<GameObject> secondOBJ;
    Ref<GameObject> thirdOBJ;
    Ref<GameObject> fourthObj;
    Ref<GameObject> FifthObj;
    Ref<GameObject> SixthObj;
    Ref<GameObject> dimScreenObj;
    Ref<GameObject> currentStatusObj;
    Ref<GameObject> backLightObj;
    Ref<GameObject> nextObj;
    Ref<GameObject> vsObj;
    Ref<GameObject> score1;
    Ref<GameObject> score2;
    Ref<GameObject> dummyscore1;
    Ref<GameObject> dummyscore2;
    Ref<GameObject> darkScreen;
    Ref<GameObject> dummyscore1OUT;
    Ref<GameObject> dummyscore2OUT;
    int totalReward = 0;
    int reward = 0;
    int ourScore = 0;
    int randomScore = 0;
    int category_1 = 0;
    int category_4 = 0;
    int randomVar = 0;
    bool timer = false;
    bool VS = false;
    float countDuration = 1.0f;
    Ref<ParticleSystem> checkerBlast;
    Ref<ParticleSystem> winningBlast;
    Ref<ParticleSystem> progressParticles;
    Ref<ParticleSystem> progressParticles2;
    Ref<ParticleSystem> gemFly;

    // Kept for the scene; no step uses them.
    Ref<GameObject> dummyBottmIN;
    Ref<GameObject> dummyBottmOUT;
    Ref<GameObject> notDressedOk;
    Ref<GameObject> NotMakeupPopup;

    // Scene start.
    void Start() override;
    void OnDestroy() override;
    void ModesCondition();

    // Intro, modes, categories, lists.
    Routine CharacterAnimation();
    void ModeSelection_Call();
    Routine ModeSelection();
    void Panel_Btn();
    Routine Panel_BtnCall();
    Routine AutoScroll(ScrollRect* srollRect, float startPosition, float endPosition, float duration);
    Routine AutoScroll2(ScrollRect* srollRect, float startPosition, float endPosition, float duration);
    void submit_btn_appear();

    // Outfit and jewellery items: the tap, and the routine it starts with the tapped item's name.
    void Lehenga();
    Routine LehengaProcedure();
    void Frock();
    Routine FrockProcedure();
    void Saree();
    Routine SareeProcedure();
    void Heels();
    Routine HeelsProcedure();
    void Mehndi();
    Routine MehndiProcedure();
    void Bangles();
    Routine BanglesProcedure();
    void Gana();
    Routine GanaProcedure();
    void Bags();
    Routine BagsProcedure();
    void Haar();
    Routine HaarProcedure();
    void Dupatta();
    Routine DupattaProcedure();
    void MangalSutar();
    Routine MangalSutarProcedure();
    void Earrings();
    Routine EarringsProcedure();
    void Necklace();
    Routine NecklaceProcedure();
    void Bindi();
    Routine BindiProcedure();
    void Hair();
    Routine HairProcedure();
    void NoseRing();
    Routine NoseRingProcedure();
    void MangTikka();
    Routine MangTikkaProcedure();

    // Makeup and background.
    void FacePowder();
    void Lens();
    void EyeShadow();
    void LipStick();
    void BG();

    // Removal, from the remove button of every panel.
    void RemoveItem();

    // The not-enough-gems popup: close it, watch an ad for 500 gems, or watch one to unlock the item for
    // good; the ad manager calls the reward steps back.
    void Ok_Call();
    void Ok_Call_reward();
    void UseForEver();
    void OnComplete();
    void OnCompletes();

    // Preview, submit, back and exit.
    void preview();
    void previewback();
    void backButtonControler();
    void submitCall();
    Routine submit();
    void NotDressedOK();
    Routine NotDressedOk_Call();
    void ExitGamplay();
    Routine ExitCall();
    void Yes();
    Routine YesCall();
    void No();
    Routine NoExit();
    // A popup's way out: its close sound, it shrinks away and is switched off.
    Routine ClosePopup(const Ref<GameObject>& popup);

    // The versus match: countdown end and checklist marks every frame, the introduction, the
    // opponent's entrance, the scoring, the result and the reward screen with its claims.
    void Update() override;
    Routine VSScreen();
    Routine RandomCharAppear();
    Routine ProgressChecking();
    Routine FinalResult();
    void NextBtn();
    Routine NxtBtnCall();
    Routine rewardScreen_Enable();
    void ClaimBtnCall();
    Routine ClaimBtn();
    void claimbtnreward();
    void CompleteMethod();
    Routine claimr();
    // Keeps a picture of the finished look in the player's pictures folder (the log says where).
    void SaveLook();

  private:
    // The item panels whose scroll views switch to their event list in a wedding event.
    static constexpr int kEventPanels[] = {0, 2, 3, 5, 6, 7, 8, 20, 21, 23};

    // What the scene lacks of the nodes the steps address (DressUp_Scene_Check.cpp); empty when whole.
    std::vector<std::string> SceneProblems() const;
    bool ready_ = false;  // the scene is whole: the operations and routines act; else they do nothing
    std::vector<std::weak_ptr<Texture>> shapesAhead_;  // sparkle shapes asked for by WarmUpPanel

    // Shared steps of the item family (DressUp_Scene_Items.cpp).
    void TapItem(const ItemCategory& items, Routine (DressUp_Scene::*procedure)());
    // Asks for the pictures of an item panel, and of the skin tones and backgrounds its items show at
    // once, to be made ready while the panel opens; and for the shapes the sparkle of its taps reads.
    void WarmUpPanel(GameObject* panel);
    // Gives back the sparkle shapes that opened panels asked for, but for the one the sparkle is on.
    void ForgetPrefetchedShapes();
    Routine ItemProcedure(const ItemCategory& items, std::string item);

    // Helpers shared by the steps.
    static Routine ScrollBlend(Ref<ScrollRect> view, void (ScrollRect::*set)(float), float from, float to,
                               float duration);
    void HideAllPanels();
    // Stores the tapped button (the event system's selected object) in `slot`; false, doing nothing,
    // while the scene is incomplete or when no button is selected (logged).
    bool TakeTap(Ref<GameObject>& slot) const;
    // Shows the current category's tick and scales it to 1 over 0.5 s OutBack.
    void PopTick();
    // Gives every sibling of `button` the sprite `unselected` and the button `selected`.
    void Highlight(GameObject* button, const char* unselected, const char* selected);
    // The tick (child 1) of button `index` of a category list (0 dress-up, 1 makeup).
    GameObject* CategoryTick(int list, int index) const;
    // Shapes the sparkle burst on `shape`, draws it just above it and plays it.
    void ShapeSparkle(SpriteRenderer* shape);
    void PlaySparkle();
    void MarkChecklist(int group, int row);
    void CloseNotEnoughCoins();

    // Shared steps of the submit and the match (DressUp_Scene_Submit.cpp).
    void SlideControlsOut();
    void ShowOffBride();
    static bool LookPassesDressTest();
    // Starts the loading overlay towards GameManager::sceneName (the scene is loaded at its end).
    void LeaveThroughLoadingOverlay();
    bool exitShownBeforeSubmit_ = true;
    bool homeShownBeforeSubmit_ = true;
    // The intro routine under way (scene start, or the preview's back): the preview stops it, so that
    // its late slides never bring the dressing controls back under the preview or the match.
    Coroutine intro_;

    // The reward screen (DressUp_Scene_Result.cpp): the claim buttons, disabled by the first claim so
    // that the reward is paid once.
    void DisableClaims();
    // Adds `reward` to the wallet.
    void PayReward();
    // Plays the reward sound and sends the gem burst to `gemTarget` over `flight` seconds.
    void FlyGems(GameObject* gemTarget, float flight);
    bool claimed_ = false;
};
