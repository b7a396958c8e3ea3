#pragma once
// LoadingScript: the title scene "Loading". The title and its flowers fly in, the loading bar slides
// in and a counter runs from 0 to 100, one step every 0.09 s; the tick that would show 101 loads the
// main menu instead (9.09 s after the count began, the 10 s bar about 91 % full).
#include "core/component.h"
#include "core/game_object.h"
#include "core/ref.h"
#include "core/routine.h"

class LoadingScript : public Component {
  public:
    Ref<GameObject> tittleObj;    // moved up and scaled in
    Ref<GameObject> flowerObj;    // moved up with the title; each child's image fades in
    Ref<GameObject> loadingBar;   // moved into view; child 0's image is the fill
    Ref<GameObject> loadingText;  // scaled in; child 0's text shows the count

    void Start() override;
    Routine TittleMovement();

  private:
    bool ready_ = false;
};
