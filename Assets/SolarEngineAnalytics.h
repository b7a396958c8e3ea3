#pragma once
// SolarEngineAnalytics: the game's wrapper over the attribution SDK. It starts the SDK once per process
// (when its scene starts, or from the ad manager once the mediation SDK is up when
// autoInitializeOnStart is off), and reports every paid ad impression and every ad click with the ad
// type code of its format name.
//
//   if (SolarEngineAnalytics::Instance) SolarEngineAnalytics::Instance->TrackAdClick("max", net, "INTER",
//   unit);
#include <string>

#include "core/component.h"
#include "core/ref.h"

class SolarEngineAnalytics : public Component {
  public:
    // The component that woke first.
    static inline Ref<SolarEngineAnalytics> Instance;

    std::string solarAppKey;
    std::string solarUserId;  // not used by the game
    bool isDebugMode = true;
    bool autoInitializeOnStart = true;

    // The ad type code of a format name: "REWARDED" 1, "APPOPEN" 2, "INTER" 3, "BANNER" 5, "MREC" 10,
    // anything else 0.
    static int AdTypeCode(const std::string& adFormat);

    // Starts the attribution SDK; later calls in the same process do nothing.
    void InitializeSolarEngine();
    void OnInitCallback(int code);

    void TrackAdImpression(const std::string& mediation_platform, const std::string& ad_network,
                           const std::string& adFormat, const std::string& adUnitId,
                           const std::string& placementId, double ecpm, const std::string& curr_type,
                           bool isAdShown);
    void TrackAdClick(const std::string& mediation_platform, const std::string& ad_network,
                      const std::string& adFormat, const std::string& adUnitId);
    // payStatus 1 success, 2 fail, 3 restored; any other value is not sent.
    void TrackIAP(const std::string& productID, const std::string& productName, int payStatus,
                  const std::string& failReason, double payAmt, const std::string& currencyType);

    void Awake() override;
    void Start() override;

    // Whether the SDK was started in this run (Engine::Reset forgets it).
    static bool initialized();
};
