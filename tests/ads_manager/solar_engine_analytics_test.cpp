// The attribution wrapper: its start once per run with the completion codes' log texts, the ad type
// codes of format names, and the reports it hands to the SDK.
#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "core/engine.h"
#include "core/game_object.h"
#include "sdk/attribution.h"
#include "sdk/sdk_reports.h"
#include "sdk/test_ads.h"

namespace {
class SolarEngineAnalyticsTest : public AdsTest {
  protected:
    // Each call makes another object with its own wrapper, so two calls in a test give two
    // components rather than the same one. The key is set after AddComponent has returned, which
    // means code that runs during AddComponent does not see it yet.
    SolarEngineAnalytics* Wrapper() {
        SolarEngineAnalytics* w = GameObject::Create("Analytics")->AddComponent<SolarEngineAnalytics>();
        w->solarAppKey = "key";
        return w;
    }
};
}  // namespace

// Names are matched exactly, upper case included: "INTER" gives 3, while "inter", an unknown name
// and an empty name give 0. A format with code 0 is still logged and reported, so an unmapped
// format does not lose its event.
TEST_F(SolarEngineAnalyticsTest, FormatNamesMapToAdTypeCodesInReportsAndLogLines) {
    SolarEngineAnalytics* w = Wrapper();
    const std::pair<const char*, int> cases[] = {{"REWARDED", 1}, {"APPOPEN", 2}, {"INTER", 3},
                                                 {"BANNER", 5},   {"MREC", 10},   {"inter", 0},
                                                 {"NATIVE", 0},   {"", 0}};
    for (const auto& [format, code] : cases) {
        SCOPED_TRACE(format);
        w->TrackAdImpression("max", "Net", format, "unit", "placement", 12.5, "USD", true);
        w->TrackAdClick("max", "Net", format, "unit");
        const std::string text = std::to_string(code);
        // Log() hands over the lines since its last call, so every turn of the loop compares just
        // its own two lines, the impression first.
        EXPECT_EQ(Log(),
                  (std::vector<std::string>{std::string(format) + " Ad Impression event submitted " + text,
                                            std::string(format) + " Ad Click event submitted " + text}));
        // Take() empties the queue in the same way. The size is an ASSERT because the indexing
        // below needs both reports.
        const auto reports = SdkReports::Take();
        ASSERT_EQ(reports.size(), 2u);
        EXPECT_EQ(reports[0]["adType"], code);
        EXPECT_EQ(reports[0]["ecpm"], 12.5);
        EXPECT_EQ(reports[0]["adNetworkADID"], "unit");
        // The search runs over the whole serialised report, so the word may appear neither as a
        // key nor as a value.
        EXPECT_FALSE(reports[0].dump().find("placement") != std::string::npos) << "the placement is not sent";
        EXPECT_EQ(reports[1]["adType"], code);
        EXPECT_EQ(reports[1]["mediationPlatform"], "max");
    }
}

TEST_F(SolarEngineAnalyticsTest, CompletionCodesHaveTheirLogTexts) {
    SolarEngineAnalytics* w = Wrapper();
    const std::pair<int, const char*> cases[] = {
        {0, "Initialization success"},
        {101, "Initialization failed, as pre-initialization is not called"},
        {102, "Initialization failed, due to illegal appkey"},
        {103, "Initialization failed, due to null context"},
        {104, "\tInitialization failed, due to missing distinct_id"},
    };
    // The texts are compared whole, so the tab in front of the text for 104 is part of what must
    // be logged.
    for (const auto& [code, text] : cases) {
        w->OnInitCallback(code);
        EXPECT_EQ(Log(), std::vector<std::string>{text}) << code;
    }
    w->OnInitCallback(105);
    EXPECT_TRUE(Log().empty()) << "other codes are ignored";
}

TEST_F(SolarEngineAnalyticsTest, TheSdkStartsOncePerRunAndAFailureIsOnlyLogged) {
    // The outcome has to be set before the wrapper exists, so that it applies however early the
    // start happens. The failure comes back as the text of completion code 102.
    TestAds::SetInitOutcome("SolarEngine", TestInitOutcome::Fail);
    SolarEngineAnalytics* w = Wrapper();
    // Two direct calls and one frame still add up to a single start. The guard therefore holds
    // after a failed start too: a failure does not open the way for another try in the same run.
    w->InitializeSolarEngine();
    w->InitializeSolarEngine();
    Frames(1);
    EXPECT_EQ(AttributionSdk::initializeCount(), 1);
    EXPECT_EQ(Log(), std::vector<std::string>{"Initialization failed, due to illegal appkey"});
    w->TrackAdClick("max", "Net", "BANNER", "unit");
    EXPECT_EQ(SdkReports::Take().size(), 1u) << "reports still reach the SDK";
    // Drops the click's log line, which would otherwise be compared with the start error below.
    Log();

    // The reset also clears the once-per-run mark. Without it the call below would return without
    // starting, and no error would be logged.
    Engine::Instance().Reset();  // a new run
    TestAds::SetInitOutcome("SolarEngine", TestInitOutcome::Throw);
    // No frame passes before the check, so the exception is caught and logged inside the call
    // itself and does not reach the caller.
    Wrapper()->InitializeSolarEngine();
    EXPECT_EQ(Log(), std::vector<std::string>{"error: Attribution SDK start failed: test ads: the "
                                              "attribution SDK threw during initialisation"});
}

TEST_F(SolarEngineAnalyticsTest, PurchasesCarryTheirStatusOnlyWhenItIsKnown) {
    SolarEngineAnalytics* w = Wrapper();
    // Status 3 has a name, which goes into both the log and the report. Status 7 has none: the log
    // falls back to the number, and the report leaves the field out instead of sending a made-up
    // value.
    w->TrackIAP("gems_100", "Gems", 3, "", 0.99, "USD");
    w->TrackIAP("gems_100", "Gems", 7, "cancelled", 0.99, "USD");
    EXPECT_EQ(Log(),
              (std::vector<std::string>{"Gems IAP event submitted Restored", "Gems IAP event submitted 7"}));
    const auto reports = SdkReports::Take();
    EXPECT_EQ(reports[0]["payStatus"], "Restored");
    EXPECT_FALSE(reports[1].contains("payStatus"));
    EXPECT_EQ(reports[1]["failReason"], "cancelled");
}

TEST_F(SolarEngineAnalyticsTest, WithoutAutomaticStartTheAdManagerStartsItOnceItsSdkIsUp) {
    std::string error;
    ASSERT_TRUE(Engine::Instance().ReplaceScene(
        "Ads", -1,
        [](std::string&) {
            GameObject::Create("Ads")->AddComponent<MaxMediationManager>();
            // The flag is cleared while the scene is still being built, before any time runs in
            // it, so the wrapper does not start the SDK by itself.
            GameObject::Create("Analytics")->AddComponent<SolarEngineAnalytics>()->autoInitializeOnStart =
                false;
            return true;
        },
        error));
    // The two waits bracket the start: nothing after 2.9 s, done after 3.1 s in total.
    Seconds(2.9);
    EXPECT_FALSE(SolarEngineAnalytics::initialized());
    Seconds(0.2);
    EXPECT_TRUE(SolarEngineAnalytics::initialized());
    EXPECT_EQ(AttributionSdk::initializeCount(), 1);
}

TEST_F(SolarEngineAnalyticsTest, TheFirstWrapperToWakeIsTheInstance) {
    SolarEngineAnalytics* first = Wrapper();
    Wrapper();
    EXPECT_EQ(SolarEngineAnalytics::Instance.get(), first);
    // Destruction needs the frame below to complete. The second wrapper is still alive then, but
    // the slot does not pass to it; the next wrapper to wake takes it.
    Destroy(first->gameObject());
    Frames(1);
    SolarEngineAnalytics* next = Wrapper();
    EXPECT_EQ(SolarEngineAnalytics::Instance.get(), next) << "a destroyed instance leaves the slot";
}
