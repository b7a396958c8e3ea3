/*
 * A coroutine started with the scene waits as long as the bar's tween runs, then makes the ad
 * calls before it changes the scene.
 */
#include "SplashManager.h"

#include "UlvaneAds/Scripts/UlvaneAds.h"
#include "core/reflection.h"
#include "core/scene_manager.h"
#include "tween/tweener.h"

BD_REGISTER_COMPONENT(SplashManager) {
    r.Field("Bar", &SplashManager::Bar);
}

void SplashManager::Start() {
    StartCoroutine(Splash());
}

Routine SplashManager::Splash() {
    if (Bar) Bar->DOFillAmount(1.0f, 5.0f);
    // A separate timer, so a missing Bar does not hold up the menu.
    co_await WaitForSeconds(5.0f);
    UlvaneAds::Instance()->LoadRewardedVideo();
    UlvaneAds::Instance()->ShowBanner(0);
    SceneManager::LoadScene("MainMenu");
}
