#pragma once
// DOTweenAnimation: a tween prepared in a scene file and played by id (DOTween::Play) or at Start.
//
//   { "type": "DOTweenAnimation", "id": "TittleID", "animationType": "LocalMove",
//     "endValueV3": [0, 640, 0], "duration": 0.8, "easeType": "OutBack" }
//
// Kinds: "Move" and "LocalMove" (endValueV3), "Scale" (local scale endValueV3), "Rotate" (z of endValueV3),
// "Jump" (endValueV3 with numJumps arcs of height jumpPower); "Move", "Rotate" and "Jump" are in world space.
// Through the adapter table (tween/tween_targets.h): "Fade" and "FillAmount" (endValueFloat), "Color"
// (endValueColor).
#include <optional>
#include <string>

#include "core/component.h"
#include "core/game_object.h"
#include "core/math.h"
#include "core/ref.h"
#include "tween/tweener.h"

class DOTweenAnimation : public Component {
  public:
    std::string id;
    std::string animationType = "Move";
    Ref<GameObject> target;  // null: this object
    Vector3 endValueV3;
    float endValueFloat = 0;
    Color endValueColor = Color::white();
    float duration = 1;
    float delay = 0;
    std::string easeType = "OutQuad";
    int loops = 1;
    std::string loopType = "Restart";  // "Restart", "Yoyo" or "Incremental"
    bool isRelative = false;
    bool isFrom = false;  // plays from the end value to the current one
    bool autoPlay = false;
    float jumpPower = 1;  // "Jump" only
    int numJumps = 1;     // "Jump" only

    void Start() override;
    void OnDestroy() override;

    // Plays the animation (restarting it when it is playing). False, with a log line, when the kind is
    // unknown or the target has nothing the kind can animate.
    bool Play();
    // Scene bindings: play, or stop where it is.
    void DOPlay() { Play(); }
    void DOKill() { tween_.Kill(); }

    Tweener tween() const { return tween_; }

  private:
    std::optional<Tweener> Build(GameObject* go) const;
    std::string Where() const;
    Tweener tween_;
};
