#pragma once
// BowlMixingAnimation: a frame sequence on the node named NameOfSprite, one frame every
// waitInSeconds, each frame with a flip shake, until every frame was shown. Stopping keeps the count,
// so a later start goes on from the next frame. Once all frames were shown, CompleteAnimation hands
// over: the outgoing object loses its drag and leaves to the right, the incoming one moves into place.
#include <string>
#include <vector>

#include "core/component.h"
#include "core/routine.h"
#include "resources/sprite.h"

class BowlMixingAnimation : public Component {
  public:
    std::vector<Sprite*> animArray;
    int limit = 0;           // frames to show (all of them, set when the scene starts)
    bool Flag = false;       // true while not animating
    int counterOfLimit = 0;  // frames shown so far
    float waitInSeconds = 0;
    std::string NameOfSprite;

    void Start() override;
    void StartAnimation();
    void StopAnimation();
    void Animate();
    void ShakeLayer();
    void CompleteAnimation(std::string outObj, std::string inObj, float inObjPosX, float inObjPosY,
                           float moveDuration);

  private:
    Routine layerFlip();
};
