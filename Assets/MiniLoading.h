#pragma once
// MiniLoading: the loading overlay of a scene. A caller sets GameManager::sceneName to a destination
// key, shows its overlay object and starts the overlay's routine on itself:
//
//   GameManager::Instance()->sceneName = "GamePlay";
//   StartCoroutine(MiniLoading::instance->FadeIN_Loading());
//
// The bar fills for 6 s; then the ad break counts the transition in "ad_variable" (every second
// transition from the third on asks for an interstitial) and the destination scene is loaded. Only one
// transition runs at a time: a second start while one runs ends at once. A key outside the table, or
// a destination not (yet) in the build, is logged and goes to the main menu instead, so the overlay
// never stays up for good.
#include <string>

#include "core/component.h"
#include "core/game_object.h"
#include "core/ref.h"
#include "core/routine.h"
#include "ui/image.h"

class MiniLoading : public Component {
  public:
    Ref<Image> Bar;               // fills from the value the scene gives it to 1
    Ref<GameObject> miniloading;  // the overlay; its image fades to full opacity

    // The overlay of the current scene; set when its scene starts.
    static inline MiniLoading* instance = nullptr;

    void Awake() override;
    void OnDestroy() override;

    Routine FadeIN_Loading();

  private:
    // The ad break: counts the transition and asks for an interstitial every second one from the third.
    static void AdBreak();

    bool running_ = false;
};
