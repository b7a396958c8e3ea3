#pragma once
// AdNetworkBase: one ad network as the facade drives it. The facade creates at most one adapter per
// network, hands it ids and settings, initialises it and then calls the operations below; an adapter
// may throw, and the facade catches and logs per adapter.
#include <functional>
#include <memory>
#include <string>

#include "UlvaneAds/Scripts/AdEnums.h"

class AdNetworkBase {
  public:
    virtual ~AdNetworkBase() = default;

    bool recheckAfterLoadFailed = false;
    int maxRecheckCount = 3;
    float recheckInterval = 1.0f;
    std::function<void()> OnRewarded;
    // Runs a call after a delay in seconds (the facade's routines); unset, failed loads are not retried.
    std::function<void(float seconds, std::function<void()> call)> schedule;

    // The adapter's class name, as the facade's log lines print it.
    virtual std::string TypeName() const = 0;

    virtual void Init() = 0;
    virtual void ShowBanner(int id) = 0;
    virtual void ShowBanner(int id, BannerAdSize size, AdPosition position, bool isCollabsible) = 0;
    virtual void HideBanner(int id) = 0;
    virtual void DestroyBanner(int id) = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;
    virtual bool IsInterstitialLoaded() = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual void ShowRewardedVideo(std::function<void()> onVideoComplete) = 0;
    virtual bool IsRewardedVideoLoaded() = 0;
    virtual bool IsAppOpenAdLoaded() = 0;
    virtual void ShowAppOpenAd() = 0;
    virtual void ShowMREC(AdPosition position) = 0;
    virtual void HideMREC() = 0;
    virtual void DestroyMREC() = 0;

    // Logs "Recording ad impression for " and the adapter's type name.
    void RecordImpression();

  protected:
    // Wraps an SDK callback so that it does nothing once this adapter is gone.
    template <class F>
    auto WhileAlive(F call) {
        return [life = std::weak_ptr<bool>(life_), call = std::move(call)](auto&&... args) {
            if (!life.expired()) call(args...);
        };
    }
    // After a failed load: counts it and, with recheckAfterLoadFailed, loads again after recheckInterval
    // until maxRecheckCount failures in a row. A successful load sets the count back to 0.
    void RecheckAfterFailure(int& failures, std::function<void()> load);

  private:
    std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
};
