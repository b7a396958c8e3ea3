#pragma once
// BlinkAnimation: a frame sequence of sprites. The forward run shows each frame `time` seconds after
// the previous one (the first `time` seconds after the start) on the node's own sprite renderer or
// image, and starts again when `loop` is set; it starts with the scene. The backward run shows the
// frames from the last to the first on another node, found by name.
#include <string>
#include <vector>

#include "core/component.h"
#include "core/routine.h"
#include "resources/sprite.h"

class BlinkAnimation : public Component {
  public:
    std::vector<Sprite*> animArray;
    float time = 0.5f;  // seconds per frame
    bool loop = false;

    void Start() override;
    void statCardAnimation();
    void repeatAnimation(std::string name);

  private:
    Routine waitforAnim();
    Routine repeatAnimation2(std::string name);
};
