/*
 * Plays sprite frames through coroutines: the public methods only start a routine and return, and
 * ShowFrame puts each frame on its node. Runs are independent, each with its own index, but they
 * share the frame array and the interval.
 */
#include "Script/Utility/BlinkAnimation.h"

#include "Script/Utility/FrameSprite.h"
#include "core/reflection.h"
#include "resources/resources.h"

BD_REGISTER_COMPONENT(BlinkAnimation) {
    r.Field("animArray", &BlinkAnimation::animArray);
    r.Field("time", &BlinkAnimation::time);
    r.Field("loop", &BlinkAnimation::loop);
    r.Method("statCardAnimation", &BlinkAnimation::statCardAnimation);
    r.Method("repeatAnimation", &BlinkAnimation::repeatAnimation);
}

void BlinkAnimation::Start() {
    statCardAnimation();
}

void BlinkAnimation::statCardAnimation() {
    StartCoroutine(waitforAnim());
}

void BlinkAnimation::repeatAnimation(std::string name) {
    // The routine takes the name by value, so the text stays valid across its waits after this
    // call has returned.
    StartCoroutine(repeatAnimation2(std::move(name)));
}

Routine BlinkAnimation::waitforAnim() {
    // The empty check matters when looping: with no frames the body never reaches a wait, and the
    // loop would spin forever.
    do {
        for (size_t i = 0; i < animArray.size(); ++i) {
            // The wait comes before the frame: with `time` 0.5, three frames appear at about 0.5,
            // 1.0 and 1.5 seconds.
            co_await WaitForSeconds(time);
            ShowFrame(gameObject(), animArray[i]);
        }
    } while (loop && !animArray.empty());
}

Routine BlinkAnimation::repeatAnimation2(std::string name) {
    // The index is signed so that it can pass zero: three frames give 2, 1, 0, and an empty array
    // starts at -1 and shows nothing.
    for (int i = static_cast<int>(animArray.size()) - 1; i >= 0; --i) {
        co_await WaitForSeconds(time);
        ShowFrame(GameObject::Find(name), animArray[static_cast<size_t>(i)]);
    }
}
