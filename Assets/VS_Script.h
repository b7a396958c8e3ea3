#pragma once
// VS_Script: dresses two stand-alone versus figures (the rig of the brides). When its scene starts it
// puts the items chosen in GameManager on `ourChar`, each from its category folder (a category with no
// choice loads the bare folder, which is no picture, so its layer shows nothing); RandomeCharacter()
// dresses `randomChar` at random: a lehenga with mehndi, a saree with a bag or a frock with a hand
// ornament, always with heels, long necklace, dupatta, mangalsutra and bangles, each numbered 1 to 9.
#include "core/component.h"
#include "core/game_object.h"
#include "core/ref.h"

class VS_Script : public Component {
  public:
    Ref<GameObject> ourChar;
    Ref<GameObject> randomChar;

    void Start() override;
    void RandomeCharacter();
};
