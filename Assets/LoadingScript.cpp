/*
 * Plays the title scene as one coroutine in which each wait is matched to the tween started before
 * it, then drives a counter whose last tick changes the scene. `Start` checks the scene's nodes
 * once and keeps the result in `ready_`; the coroutine relies on that and uses the four nodes
 * without testing them again.
 */
#include "LoadingScript.h"

#include <string>

#include "Script/Utility/SceneCheck.h"
#include "Scripts/BGSoundScript.h"
#include "Scripts/SoundManager.h"
#include "core/reflection.h"
#include "core/scene_manager.h"
#include "core/time.h"
#include "tween/tween.h"
#include "ui/image.h"
#include "ui/text.h"

BD_REGISTER_COMPONENT(LoadingScript) {
    r.Field("tittleObj", &LoadingScript::tittleObj);
    r.Field("flowerObj", &LoadingScript::flowerObj);
    r.Field("loadingBar", &LoadingScript::loadingBar);
    r.Field("loadingText", &LoadingScript::loadingText);
    r.Method("TittleMovement", &LoadingScript::TittleMovement);
}

namespace {
constexpr double kTick = 0.09;  // seconds between two counts
}  // namespace

void LoadingScript::Start() {
    ready_ = SceneCheck("LoadingScript")
                 .Need(tittleObj, "tittleObj")
                 .Need(flowerObj, "flowerObj")
                 .NeedComponent<Image>(loadingBar, "loadingBar", {0}, "Image")
                 .NeedComponent<Text>(loadingText, "loadingText", {0}, "Text")
                 .Report();
    // The music starts even after a failed check, but the coroutine then ends at once and the main
    // menu is not loaded from here.
    BGSoundScript::instance()->LoadingSound();
    StartCoroutine(TittleMovement());
}

Routine LoadingScript::TittleMovement() {
    if (!ready_) co_return;
    co_await WaitForSeconds(0.6f);

    SoundManager::PlayClip(&SoundManager::logoApear);
    tittleObj->transform()->DOLocalMove(Vector3(0, 280, 0), 0.7f).SetEase(Ease::InOutBack);
    flowerObj->transform()->DOLocalMove(Vector3(0, 280, 0), 0.7f).SetEase(Ease::InOutBack);
    // Slightly longer than the 0.7 s moves, so the title has landed before it is scaled.
    co_await WaitForSeconds(0.8f);

    tittleObj->transform()->DOScale(1.0f, 0.6f).SetEase(Ease::OutBack);
    co_await WaitForSeconds(0.5f);

    for (int i = 0; i < flowerObj->transform()->childCount(); ++i) {
        if (auto* image = flowerObj->transform()->GetChild(i)->gameObject()->GetComponent<Image>())
            image->DOFade(1.0f, 0.8f);
        // Shorter than the 0.8 s fade, so neighbouring flowers overlap. A child without an image
        // still takes its 0.6 s.
        co_await WaitForSeconds(0.6f);
    }

    DOTween::Play("TittleID");
    SoundManager::PlayClip(&SoundManager::bottomBtnsinMainMenu);
    loadingBar->transform()->DOLocalMove(Vector3(0, -605, 0), 0.6f).SetEase(Ease::InOutBack);
    co_await WaitForSeconds(0.6f);

    SoundManager::PlayClip(&SoundManager::leftIcons);
    loadingText->transform()->DOScale(1.0f, 0.6f).SetEase(Ease::OutBack);
    co_await WaitForSeconds(0.3f);

    SceneCheck::Find(loadingBar, {0})->GetComponent<Image>()->DOFillAmount(1.0f, 10.0f).SetEase(Ease::Linear);
    // Held as a `Ref` and tested at each later tick, because the label may go away during a wait.
    const Ref<Text> count(SceneCheck::Find(loadingText, {0})->GetComponent<Text>());
    // The ticks keep to one every 0.09 s from here, however the frames fall, so that
    // the load comes 9.09 s after the count began.
    const double start = Time::timeAsDouble;
    int counter = 0;
    count->text = std::to_string(counter);
    while (true) {
        // Waits for a due time, not for a fixed step, so delays do not add up. Tick 10 is due at
        // 0.90 s: if tick 9 ran at 0.83 s instead of 0.81 s, the wait is 0.07 s.
        co_await WaitForSeconds(static_cast<float>(start + (counter + 1) * kTick - Time::timeAsDouble));
        counter = counter + 1;
        if (counter == 101) {
            SceneManager::LoadScene("MainMenu");
            co_return;
        }
        if (count) count->text = std::to_string(counter);
    }
}
