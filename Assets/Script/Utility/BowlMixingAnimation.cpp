/*
 * Steps a frame sequence with a repeating timer that calls Animate by name. Animate shows the
 * frame at `counterOfLimit`, starts a flip shake and moves the count on, while `Flag` keeps a
 * second timer from being started. CompleteAnimation does nothing until the count equals `limit`,
 * which Start takes from the array.
 */
#include "Script/Utility/BowlMixingAnimation.h"

#include "Script/Utility/Drag.h"
#include "Script/Utility/FrameSprite.h"
#include "core/reflection.h"
#include "render/sprite_renderer.h"
#include "resources/resources.h"
#include "tween/tween.h"

BD_REGISTER_COMPONENT(BowlMixingAnimation) {
    r.Field("animArray", &BowlMixingAnimation::animArray);
    r.Field("limit", &BowlMixingAnimation::limit);
    r.Field("Flag", &BowlMixingAnimation::Flag);
    r.Field("counterOfLimit", &BowlMixingAnimation::counterOfLimit);
    r.Field("waitInSeconds", &BowlMixingAnimation::waitInSeconds);
    r.Field("NameOfSprite", &BowlMixingAnimation::NameOfSprite);
    r.Method("StartAnimation", &BowlMixingAnimation::StartAnimation);
    r.Method("StopAnimation", &BowlMixingAnimation::StopAnimation);
    r.Method("Animate", &BowlMixingAnimation::Animate);
    r.Method("ShakeLayer", &BowlMixingAnimation::ShakeLayer);
    r.Method("CompleteAnimation", &BowlMixingAnimation::CompleteAnimation);
}

namespace {
SpriteRenderer* RendererOf(const std::string& name) {
    GameObject* go = GameObject::Find(name);
    return go ? go->GetComponent<SpriteRenderer>() : nullptr;
}
}  // namespace

void BowlMixingAnimation::Start() {
    counterOfLimit = 0;
    Flag = true;
    // Taken once, so the array must not shrink afterwards: Animate bounds its index by `limit`,
    // not by the array's current size.
    limit = static_cast<int>(animArray.size());
}

void BowlMixingAnimation::StartAnimation() {
    // A start while the timer runs is ignored; a second timer would step through the frames at
    // twice the pace.
    if (!Flag) return;
    // The first frame also waits one full interval, while the fade to full opacity begins at once.
    InvokeRepeating("Animate", waitInSeconds, waitInSeconds);
    if (SpriteRenderer* renderer = RendererOf(NameOfSprite)) renderer->DOFade(1.0f, 0.5f);
    Flag = false;
}

void BowlMixingAnimation::Animate() {
    // Reaching the end does not cancel the timer, so later ticks land here until StopAnimation.
    // With three frames, ticks 1 to 3 show indices 0 to 2 and tick 4 returns.
    if (counterOfLimit >= limit) return;
    ShowFrame(GameObject::Find(NameOfSprite), animArray[static_cast<size_t>(counterOfLimit)]);
    StartCoroutine(layerFlip());
    counterOfLimit = counterOfLimit + 1;
}

void BowlMixingAnimation::ShakeLayer() {
    StartCoroutine(layerFlip());
}

// Mirrors the sprite after half a second and turns it back half a second later. The renderer is
// looked up again after each wait, because the node may be gone by then.
Routine BowlMixingAnimation::layerFlip() {
    co_await WaitForSeconds(0.5f);
    if (SpriteRenderer* renderer = RendererOf(NameOfSprite)) renderer->flipX = true;
    co_await WaitForSeconds(0.5f);
    if (SpriteRenderer* renderer = RendererOf(NameOfSprite)) renderer->flipX = false;
}

void BowlMixingAnimation::StopAnimation() {
    // Cancels the timer only: a flip already under way still runs to its end. Setting `Flag`
    // allows the next start.
    CancelInvoke("Animate");
    Flag = true;
}

void BowlMixingAnimation::CompleteAnimation(std::string outObj, std::string inObj, float inObjPosX,
                                            float inObjPosY, float moveDuration) {
    // With an empty array both values are 0 after Start, so the hand-over goes ahead at once.
    if (counterOfLimit != limit) return;
    if (GameObject* out = GameObject::Find(outObj)) {
        // The drag goes first, since it would also set the position and work against the tween.
        if (Drag* drag = out->GetComponent<Drag>()) Destroy(drag);
        out->transform()->DOMove(Vector3(20, out->transform()->position().y, 0), moveDuration).SetDelay(2.0f);
    }
    // Moves in local space, unlike the outgoing object, and starts half a second after it: with a
    // `moveDuration` of 1, one leaves from 2.0 to 3.0 seconds and the other arrives from 2.5 to
    // 3.5.
    if (GameObject* in = GameObject::Find(inObj))
        in->transform()->DOLocalMove(Vector3(inObjPosX, inObjPosY, 0), moveDuration).SetDelay(2.5f);
}
