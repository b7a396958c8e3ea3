/*
 * Passes the game's ad and purchase events to the attribution SDK and writes a log line for each.
 * InitializeSolarEngine pre-initializes the SDK, fills a config and starts it; the outcome comes
 * back later through OnInitCallback. A flag outside the class guards the start, so a second
 * component cannot repeat it. The Track methods are independent of one another: each copies its
 * arguments into an attribute record and submits it, without reading that flag.
 */
#include "SolarEngineAnalytics.h"

#include <exception>

#include "core/engine.h"
#include "core/log.h"
#include "core/reflection.h"
#include "sdk/attribution.h"

BD_REGISTER_COMPONENT(SolarEngineAnalytics) {
    r.Field("solarAppKey", &SolarEngineAnalytics::solarAppKey);
    r.Field("solarUserId", &SolarEngineAnalytics::solarUserId);
    r.Field("isDebugMode", &SolarEngineAnalytics::isDebugMode);
    r.Field("autoInitializeOnStart", &SolarEngineAnalytics::autoInitializeOnStart);
    r.Method("InitializeSolarEngine", &SolarEngineAnalytics::InitializeSolarEngine);
}

namespace {
bool g_initialized = false;  // once per process

// The variable exists for the side effect of its initializer, which registers the hook at program
// start. After an engine reset the flag is down again, so the next run can start the SDK.
[[maybe_unused]] const bool kInstalled = [] {
    Engine::Instance().AddResetHook([] { g_initialized = false; });
    return true;
}();
}  // namespace

// The comparison is exact and case-sensitive: "INTER" gives 3, "inter" gives 0.
int SolarEngineAnalytics::AdTypeCode(const std::string& adFormat) {
    if (adFormat == "REWARDED") return 1;
    if (adFormat == "APPOPEN") return 2;
    if (adFormat == "INTER") return 3;
    if (adFormat == "BANNER") return 5;
    if (adFormat == "MREC") return 10;
    return 0;
}

void SolarEngineAnalytics::Awake() {
    // A Ref tests false once its component is destroyed, so a component that wakes after that
    // takes the place; while the first one lives, later ones leave it alone.
    if (!Instance) Instance = this;
}

void SolarEngineAnalytics::Start() {
    if (autoInitializeOnStart) InitializeSolarEngine();
}

void SolarEngineAnalytics::InitializeSolarEngine() {
    if (g_initialized) return;
    // Raised before the start and not lowered if it fails, so a failed start is not tried again in
    // the same run.
    g_initialized = true;
    // Has to come before Initialize; the SDK has a result code of its own for a start without it.
    AttributionSdk::PreInitialize(solarAppKey);
    AttributionSdk::Config config;
    config.debugModel = isDebugMode;
    config.logEnabled = true;
    config.isGDPRArea = false;
    // The completion may arrive after the scene and this component are gone. The captured Ref
    // shows that, where a raw pointer would dangle.
    config.onInitCompleted = [self = Ref<SolarEngineAnalytics>(this)](int code) {
        if (self) {
            self->OnInitCallback(code);
        } else {
            Debug::LogWarning("Attribution SDK start completed with code " + std::to_string(code) +
                              " after its analytics component was destroyed");
        }
    };
    // A throwing SDK is logged here, so the exception does not reach Start or another caller.
    try {
        AttributionSdk::Initialize(solarAppKey, std::move(config));
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Attribution SDK start failed: ") + e.what());
    }
}

void SolarEngineAnalytics::OnInitCallback(int code) {
    switch (code) {
        case AttributionSdk::kInitSuccess:
            Debug::Log("Initialization success");
            break;
        case AttributionSdk::kNotPreInitialized:
            Debug::Log("Initialization failed, as pre-initialization is not called");
            break;
        case AttributionSdk::kIllegalAppKey:
            Debug::Log("Initialization failed, due to illegal appkey");
            break;
        case AttributionSdk::kNullContext:
            Debug::Log("Initialization failed, due to null context");
            break;
        case AttributionSdk::kMissingDistinctId:
            Debug::Log("\tInitialization failed, due to missing distinct_id");
            break;
        // Other codes pass without a log line.
        default:
            break;
    }
}

void SolarEngineAnalytics::TrackAdImpression(const std::string& mediation_platform,
                                             const std::string& ad_network, const std::string& adFormat,
                                             const std::string& adUnitId,
                                             const std::string& /*placementId: not sent*/, double ecpm,
                                             const std::string& curr_type, bool isAdShown) {
    AttributionSdk::ImpressionAttributes attributes;
    attributes.adNetworkPlatform = ad_network;
    attributes.mediationPlatform = mediation_platform;
    // An unknown format does not stop the event; it is submitted with type 0.
    attributes.adType = AdTypeCode(adFormat);
    attributes.adNetworkADID = adUnitId;
    attributes.ecpm = ecpm;
    attributes.currencyType = curr_type;
    attributes.isRenderSuccess = isAdShown;
    AttributionSdk::TrackAdImpression(attributes);
    Debug::Log(adFormat + " Ad Impression event submitted " + std::to_string(attributes.adType));
}

void SolarEngineAnalytics::TrackAdClick(const std::string& mediation_platform, const std::string& ad_network,
                                        const std::string& adFormat, const std::string& adUnitId) {
    AttributionSdk::AdClickAttributes attributes;
    attributes.adNetworkPlatform = ad_network;
    attributes.adType = AdTypeCode(adFormat);
    attributes.adNetworkADID = adUnitId;
    attributes.mediationPlatform = mediation_platform;
    AttributionSdk::TrackAdClick(attributes);
    Debug::Log(adFormat + " Ad Click event submitted " + std::to_string(attributes.adType));
}

void SolarEngineAnalytics::TrackIAP(const std::string& productID, const std::string& productName,
                                    int payStatus, const std::string& failReason, double payAmt,
                                    const std::string& currencyType) {
    AttributionSdk::IAPAttributes attributes;
    attributes.productID = productID;
    attributes.productName = productName;
    attributes.payAmount = payAmt;
    attributes.currencyType = currencyType;
    attributes.failReason = failReason;
    // The log shows the bare number unless the range check below replaces it with the SDK's name
    // for the status.
    std::string statusName = std::to_string(payStatus);
    // Guards the cast, since only 1 to 3 are converted to a PayStatus. With 4 the field is left
    // unset, the rest of the event is still submitted, and the log ends in "4".
    if (payStatus >= 1 && payStatus <= 3) {
        attributes.payStatus = static_cast<AttributionSdk::PayStatus>(payStatus);
        statusName = std::string(AttributionSdk::PayStatusName(*attributes.payStatus));
    }
    AttributionSdk::TrackIAP(attributes);
    Debug::Log(productName + " IAP event submitted " + statusName);
}

bool SolarEngineAnalytics::initialized() {
    // The flag goes up before the SDK answers, so true means that a start was attempted, not that
    // it succeeded.
    return g_initialized;
}
