#pragma once
// LeftRightMiniGame1: the reduced left/right controller, for a scene without LeftRightMiniGame: four
// free turns of the makeup lists (no lock badge, no gem counter, no prize), after which it logs
// "gameover" and offers nothing more.
#include <vector>

#include "core/component.h"
#include "core/game_object.h"
#include "core/ref.h"
#include "core/routine.h"
#include "resources/resources.h"

class LeftRightMiniGame1 : public Component {
  public:
    int tp = 0;  // turn 0..3; 4 when the game is over
    Ref<GameObject> rightBtn;
    Ref<GameObject> leftBtn;
    std::vector<Ref<GameObject>> ItemToReplace;
    std::vector<Ref<GameObject>> Icons;
    std::vector<Sprite*> Allitems;
    std::vector<Sprite*> b_makeup, b_jewelary, b_bindi, b_lips;

    void Start() override;
    Routine CatSetter();
    // A tapped option; `option` is child 0 of the tapped button.
    void ButtonClick(GameObject* option);

  private:
    Routine ButtonsOut();
};
