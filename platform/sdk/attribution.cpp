/*
 * Records the start of an attribution SDK and the events sent to it. PreInitialize stores a key
 * whose presence Initialize checks when it picks the result code, which then reaches the caller
 * through a posted callback. The Track methods do not consult that state: they copy their
 * attributes into a JSON object begun by Report and hand it to SdkReports.
 */
#include "sdk/attribution.h"

#include <stdexcept>

#include "core/engine.h"
#include "core/enum_names.h"
#include "sdk/sdk_reports.h"
#include "sdk/test_ads.h"

namespace {
struct AttributionState {
    // Empty until PreInitialize is called; a call with an empty key still counts as
    // pre-initialised.
    std::optional<std::string> preInitKey;
    int initializeCount = 0;
};

AttributionState& Attribution() {
    static AttributionState state;
    return state;
}

[[maybe_unused]] const bool kAttributionInstalled = [] {
    Engine::Instance().AddResetHook([] { AttributionSdk::Reset(); });
    return true;
}();

nlohmann::ordered_json Report(std::string_view kind) {
    // Two key-value pairs make a JSON object, and ordered_json keeps insertion order, so these
    // fields lead the report.
    return {{"sdk", AttributionSdk::kSdkName}, {"report", kind}};
}

nlohmann::ordered_json Properties(const std::map<std::string, std::string>& properties) {
    // Starts as an object so that an empty map gives {} and not null.
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& [key, value] : properties) out[key] = value;
    return out;
}
}  // namespace

void AttributionSdk::PreInitialize(const std::string& appKey) {
    TestAds::RecordCall(std::string(kSdkName), "preinitialise", "", appKey);
    Attribution().preInitKey = appKey;
}

void AttributionSdk::Initialize(const std::string& appKey, Config config) {
    TestAds::RecordCall(std::string(kSdkName), "initialise", "", appKey);
    const TestInitOutcome outcome = TestAds::InitOutcome(kSdkName);
    if (outcome == TestInitOutcome::Throw) {
        throw std::runtime_error("test ads: the attribution SDK threw during initialisation");
    }
    // Counted after the throw, so a start that throws is left out while one that ends in an error
    // code is included.
    ++Attribution().initializeCount;
    int code = kInitSuccess;
    // The missing pre-initialisation wins: with an empty key as well, the code is 101, not 102.
    if (!Attribution().preInitKey) {
        code = kNotPreInitialized;
    } else if (appKey.empty() || outcome == TestInitOutcome::Fail) {
        code = kIllegalAppKey;
    }
    if (config.onInitCompleted)
        TestAds::Post([done = std::move(config.onInitCompleted), code] { done(code); });
}

int AttributionSdk::initializeCount() {
    return Attribution().initializeCount;
}

void AttributionSdk::TrackAdImpression(const ImpressionAttributes& a) {
    nlohmann::ordered_json r = Report("adImpression");
    r["adNetworkPlatform"] = a.adNetworkPlatform;
    r["mediationPlatform"] = a.mediationPlatform;
    r["adType"] = a.adType;
    r["adNetworkAppID"] = a.adNetworkAppID;
    r["adNetworkADID"] = a.adNetworkADID;
    r["ecpm"] = a.ecpm;
    r["currencyType"] = a.currencyType;
    r["isRenderSuccess"] = a.isRenderSuccess;
    r["customProperties"] = Properties(a.customProperties);
    SdkReports::Add(std::move(r));
}

void AttributionSdk::TrackAdClick(const AdClickAttributes& a) {
    nlohmann::ordered_json r = Report("adClick");
    r["adNetworkPlatform"] = a.adNetworkPlatform;
    r["adType"] = a.adType;
    r["adNetworkADID"] = a.adNetworkADID;
    r["mediationPlatform"] = a.mediationPlatform;
    r["customProperties"] = Properties(a.customProperties);
    SdkReports::Add(std::move(r));
}

void AttributionSdk::TrackIAP(const IAPAttributes& a) {
    nlohmann::ordered_json r = Report("iap");
    r["productID"] = a.productID;
    r["productName"] = a.productName;
    r["payAmount"] = a.payAmount;
    r["currencyType"] = a.currencyType;
    r["failReason"] = a.failReason;
    // The key is absent from the report when no status was set, which differs from an empty name.
    if (a.payStatus) r["payStatus"] = PayStatusName(*a.payStatus);
    r["customProperties"] = Properties(a.customProperties);
    SdkReports::Add(std::move(r));
}

std::string_view AttributionSdk::PayStatusName(PayStatus status) {
    constexpr EnumItem<PayStatus> kNames[] = {
        {PayStatus::Success, "Success"}, {PayStatus::Fail, "Fail"}, {PayStatus::Restored, "Restored"}};
    return NameIn(kNames, status, "");
}

void AttributionSdk::Reset() {
    // Clears the stored key too, so the next Initialize gives 101 unless PreInitialize comes
    // first.
    Attribution() = AttributionState{};
}
