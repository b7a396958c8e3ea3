/*
 * Plays the timed exit from a scene and then loads the scene that GameManager's sceneName stands
 * for. The routine runs on its caller, so it holds a Ref to the overlay and tests it after the
 * waits that precede a use of its members. The key is read only once the bar has had its time, so
 * a change made meanwhile still counts. DestinationOf turns every key into some scene, which is
 * why the routine has no failure branch.
 */
#include "MiniLoading.h"

#include <array>
#include <string_view>

#include "Script/Utility/GameManager.h"
#include "Scripts/MaxMediationManager.h"
#include "Scripts/PrefsKeys.h"
#include "core/log.h"
#include "core/reflection.h"
#include "core/scene_manager.h"
#include "tween/tweener.h"

BD_REGISTER_COMPONENT(MiniLoading) {
    r.Field("Bar", &MiniLoading::Bar);
    r.Field("miniloading", &MiniLoading::miniloading);
    r.Method("FadeIN_Loading", &MiniLoading::FadeIN_Loading);
}

namespace {
struct Destination {
    std::string_view key;    // GameManager::sceneName
    std::string_view scene;  // the scene loaded
    float delay;             // seconds after the ad break
};

constexpr std::array kDestinations = {
    Destination{"MainMenu", "MainMenu", 0.2f},
    Destination{"ModeSelection", "SelectionScene", 0.0f},
    Destination{"LeftRight", "LeftRight", 0.2f},
    Destination{"GamePlay", "GamePlay", 0.2f},
};

// Where an unknown key goes instead of leaving the overlay up for good.
constexpr Destination kFallback{"MainMenu", "MainMenu", 0.2f};

// The result refers to a constant of this namespace, so the caller can hold it across a co_await.
// A null key skips every row and takes the fallback.
const Destination& DestinationOf(const GameManager::Name& key) {
    for (const Destination& d : kDestinations) {
        if (!key || *key != d.key) continue;
        if (SceneManager::BuildIndexOf(d.scene) >= 0) return d;
        Debug::LogError("MiniLoading: the scene \"" + std::string(d.scene) +
                        "\" is not in the build; loading \"MainMenu\" instead");
        return kFallback;
    }
    Debug::LogError("MiniLoading: \"" + (key ? *key : std::string("null")) +
                    "\" is not a destination of the loading overlay; loading \"MainMenu\" instead");
    return kFallback;
}

// Clears the running flag however the routine ends (finished, or ended with its owner).
struct RunningFlag {
    // Tested before the flag is written, because the flag is a member of the overlay and its
    // address is dead once the overlay is destroyed.
    Ref<MiniLoading> owner;
    bool* flag;
    ~RunningFlag() {
        if (owner) *flag = false;
    }
};
}  // namespace

void MiniLoading::Awake() {
    instance = this;
}

void MiniLoading::OnDestroy() {
    // If another overlay has already put itself in instance, that newer pointer must survive this
    // one's end.
    if (instance == this) instance = nullptr;
}

// From 0, two transitions bring the counter to 2. The third finds 2, resets it to 0, asks for the
// ad and leaves 1, so the fifth is next.
void MiniLoading::AdBreak() {
    if (PrefsKeys::ad_variable.Get() == 2) {
        PrefsKeys::ad_variable.Set(0);
        MaxMediationManager::Instance()->ShowInterstitial();
    }
    PrefsKeys::ad_variable.Set(PrefsKeys::ad_variable.Get() + 1);
}

Routine MiniLoading::FadeIN_Loading() {
    if (running_) {
        Debug::Log("MiniLoading: a transition is already under way");
        co_return;
    }
    running_ = true;
    const Ref<MiniLoading> self(this);  // the routine runs on its caller, which may outlive the overlay
    // Created only after the running_ test. Any earlier, a refused second start would clear the
    // flag of the transition still under way.
    const RunningFlag flag{self, &running_};

    co_await WaitForSeconds(0.05f);
    if (!self) co_return;
    if (miniloading)
        if (auto* image = miniloading->GetComponent<Image>()) image->DOFade(1.0f, 0.05f);
    if (Bar) Bar->DOFillAmount(1.0f, 6.0f);
    // This wait equals the fill time above; change the two together, or the scene loads before the
    // bar is full or lingers after it.
    co_await WaitForSeconds(6.0f);
    if (!self) co_return;

    AdBreak();

    const Destination& to = DestinationOf(GameManager::Instance()->sceneName);
    if (to.delay > 0) co_await WaitForSeconds(to.delay);
    SceneManager::LoadScene(to.scene);
}
