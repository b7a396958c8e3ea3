#pragma once
// A fresh run for each test: no scene, an empty store, every SDK stand-in at its defaults (ads load and
// complete after 1 s of frames, the ad server off) and the log drained.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/MaxMediationManager.h"
#include "SolarEngineAnalytics.h"

class AdsTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A scene with the ad manager and the attribution wrapper, run for `seconds`: by default until the
    // manager's SDK is up and the first ads have loaded (the manager starts 3 s after its scene).
    void StartAds(double seconds = 3.1);
    // Headless frames of 1/60 s.
    static void Frames(int n);
    static void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    static std::vector<std::string> Log();
    static bool Logged(const std::vector<std::string>& lines, const std::string& line);
    // The SDK calls since the last call, as "sdk call format".
    static std::vector<std::string> Calls();

    MaxMediationManager* manager = nullptr;
    SolarEngineAnalytics* analytics = nullptr;
};
