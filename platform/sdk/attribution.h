#pragma once
// Stand-in for the attribution analytics SDK (SDK name "SolarEngine" in the test-ad script and in the
// report record).
//
// Start: PreInitialize with the app key, then Initialize with the key and a configuration; the
// completion callback gets a code in a later frame: 0 success, 101 not pre-initialised, 102 an illegal
// (empty) app key. The script's init outcome "fail" completes with 102 whatever the key, "throw" makes
// Initialize throw std::runtime_error. Reports are recorded whether or not the start succeeded (see
// SdkReports), with every field the game filled.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

class AttributionSdk {
  public:
    static constexpr std::string_view kSdkName = "SolarEngine";
    static constexpr int kInitSuccess = 0;
    static constexpr int kNotPreInitialized = 101;
    static constexpr int kIllegalAppKey = 102;
    static constexpr int kNullContext = 103;
    static constexpr int kMissingDistinctId = 104;

    struct Config {
        bool debugModel = false;
        bool logEnabled = false;
        bool isGDPRArea = false;
        std::function<void(int code)> onInitCompleted;
    };

    struct ImpressionAttributes {
        std::string adNetworkPlatform;
        std::string mediationPlatform;
        int adType = 0;
        std::string adNetworkAppID;
        std::string adNetworkADID;
        double ecpm = 0;
        std::string currencyType;
        bool isRenderSuccess = false;
        std::map<std::string, std::string> customProperties;
    };

    struct AdClickAttributes {
        std::string adNetworkPlatform;
        int adType = 0;
        std::string adNetworkADID;
        std::string mediationPlatform;
        std::map<std::string, std::string> customProperties;
    };

    enum class PayStatus { Success = 1, Fail = 2, Restored = 3 };
    struct IAPAttributes {
        std::string productID;
        std::string productName;
        double payAmount = 0;
        std::string currencyType;
        std::string failReason;
        std::optional<PayStatus> payStatus;  // left out unless the game set one
        std::map<std::string, std::string> customProperties;
    };

    static void PreInitialize(const std::string& appKey);
    static void Initialize(const std::string& appKey, Config config);
    static int initializeCount();

    static void TrackAdImpression(const ImpressionAttributes& attributes);
    static void TrackAdClick(const AdClickAttributes& attributes);
    static void TrackIAP(const IAPAttributes& attributes);

    static std::string_view PayStatusName(PayStatus status);

    // Forgets the start (tests). Also run by Engine::Reset.
    static void Reset();
};
