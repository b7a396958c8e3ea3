// The attribution and ad-revenue stand-ins: start-up codes and the record of every report field.
#include "sdk/attribution.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/engine.h"
#include "sdk/ad_revenue.h"
#include "sdk/sdk_reports.h"

namespace {
// The SDK state is process-wide, so the engine is reset on both sides of each test.
class AttributionTest : public ::testing::Test {
  protected:
    void SetUp() override { Engine::Instance().Reset(); }
    void TearDown() override { Engine::Instance().Reset(); }

    // The code the start completes with, a frame after Initialize.
    static int StartCode(bool preInitialize, const std::string& key) {
        if (preInitialize) AttributionSdk::PreInitialize(key);
        // A marker for "not completed yet". The callback writes to this local by reference, so it
        // has to run in the frame below, before the function returns.
        int code = -1;
        AttributionSdk::Config config;
        config.onInitCompleted = [&code](int c) { code = c; };
        AttributionSdk::Initialize(key, std::move(config));
        EXPECT_EQ(code, -1) << "the completion comes in a later frame";
        Engine::Instance().Frame(1.0f / 60);
        return code;
    }
};
}  // namespace

TEST_F(AttributionTest, TheStartCompletesWithItsCode) {
    EXPECT_EQ(StartCode(true, "key"), AttributionSdk::kInitSuccess);
    // Without a reset the PreInitialize from the case above could still count, and the next case
    // needs a start that had none.
    AttributionSdk::Reset();
    EXPECT_EQ(StartCode(false, "key"), AttributionSdk::kNotPreInitialized);
    AttributionSdk::Reset();
    EXPECT_EQ(StartCode(true, ""), AttributionSdk::kIllegalAppKey);
    AttributionSdk::Reset();
    TestAds::SetInitOutcome("SolarEngine", TestInitOutcome::Fail);
    // A forced failure completes with the same code as a bad key, although "key" was accepted in
    // the first case.
    EXPECT_EQ(StartCode(true, "key"), AttributionSdk::kIllegalAppKey);
    TestAds::SetInitOutcome("SolarEngine", TestInitOutcome::Throw);
    // Called directly rather than through StartCode, because the exception leaves Initialize at
    // once and no completion follows.
    EXPECT_THROW(AttributionSdk::Initialize("key", {}), std::runtime_error);
}

TEST_F(AttributionTest, ReportsKeepEveryFieldInOrder) {
    AttributionSdk::ImpressionAttributes impression;
    impression.adNetworkPlatform = "Net";
    impression.mediationPlatform = "max";
    impression.adType = 3;
    impression.adNetworkADID = "unit";
    impression.ecpm = 12.5;
    impression.currencyType = "USD";
    impression.isRenderSuccess = true;
    AttributionSdk::TrackAdImpression(impression);
    AttributionSdk::IAPAttributes purchase;
    purchase.productID = "gems_100";
    AttributionSdk::TrackIAP(purchase);
    purchase.payStatus = AttributionSdk::PayStatus::Restored;
    // The same struct is tracked twice with only the status changed. The first report must still
    // lack payStatus afterwards, so a report keeps the values from the moment of the call.
    AttributionSdk::TrackIAP(purchase);
    AdRevenueSdk::TrackAdRevenue("SolarEngine", "52817", MaxAdInfo{"unit", "INTER", "Net", "", 0.01});

    // Both SDKs write to one list, so the ad revenue report is the fourth, after the impression
    // and the two purchases. Taking the list empties it, as the last check confirms.
    const auto reports = SdkReports::Take();
    ASSERT_EQ(reports.size(), 4u);
    // Comparing the whole text pins the order of the fields as well as their values, and shows
    // that fields left unset, such as adNetworkAppID, are still written.
    EXPECT_EQ(
        reports[0].dump(),
        R"({"sdk":"SolarEngine","report":"adImpression","adNetworkPlatform":"Net","mediationPlatform":"max",)"
        R"("adType":3,"adNetworkAppID":"","adNetworkADID":"unit","ecpm":12.5,"currencyType":"USD",)"
        R"("isRenderSuccess":true,"customProperties":{}})");
    EXPECT_FALSE(reports[1].contains("payStatus")) << "no status was set";
    EXPECT_EQ(reports[2]["payStatus"], "Restored");
    EXPECT_EQ(reports[3]["attributionUserId"], "52817");
    // True because this test never initialises the SDK.
    EXPECT_EQ(reports[3]["beforeInit"], true);
    EXPECT_TRUE(SdkReports::Take().empty());
}
