#pragma once
// A fresh run with one UlvaneAds facade in a scene, configured in code before it starts, over the
// ad-network stand-ins; the ad server is off unless a test names one.
#include <functional>
#include <string>

#include "Scripts/PrefsKeys.h"
#include "UlvaneAds/Scripts/UlvaneAds.h"
#include "game_state_fixture.h"
#include "sdk/test_ads.h"
#include "two_networks_placement.h"

class UlvaneAdsTest : public GameStateTest {
  protected:
    // The network is reachable (as in headless runs) unless a test says otherwise.
    void SetUp() override;
    void TearDown() override;

    // Loads a scene holding the facade, lets `configure` set it up, runs its start and `frames` more
    // frames (enough for both adapters' initialisations and first loads by default).
    UlvaneAds* StartFacade(const std::function<void(UlvaneAds&)>& configure, int frames = 90);
    // Closes the ad on screen (if any) and runs frames until the adapters have loaded again.
    static void CloseAd();
    // The SDK that shows the full-screen ad on screen, or "" when none shows.
    static std::string ShowingSdk();
};
