#pragma once
// VelmoAdsController: the adapter of the network named "Velmo": interstitials and rewarded ads only,
// one placement id each. The banner, app-open and MREC operations do nothing on this network.
#include <functional>
#include <string>

#include "UlvaneAds/Scripts/AdNetworkBase.h"

class VelmoAdsController : public AdNetworkBase {
  public:
    std::string gameId;
    std::string interstitialPlacementId = "Interstitial_Android";
    std::string rewardedPlacementId = "Rewarded_Android";
    bool testMode = true;
    bool interstitialLoaded = false;
    bool rewardedLoaded = false;

    std::string TypeName() const override { return "VelmoAdsController"; }

    void Init() override;
    void ShowBanner(int) override {}
    void ShowBanner(int, BannerAdSize, AdPosition, bool) override {}
    void HideBanner(int) override {}
    void DestroyBanner(int) override {}
    void LoadInterstitial() override;
    void ShowInterstitial() override;
    bool IsInterstitialLoaded() override { return interstitialLoaded; }
    void LoadRewardedVideo() override;
    void ShowRewardedVideo() override;
    void ShowRewardedVideo(std::function<void()> onVideoComplete) override;
    bool IsRewardedVideoLoaded() override { return rewardedLoaded; }
    bool IsAppOpenAdLoaded() override { return false; }
    void ShowAppOpenAd() override {}
    void ShowMREC(AdPosition) override {}
    void HideMREC() override {}
    void DestroyMREC() override {}

    int interstitialFailures() const { return interstitialFailures_; }
    int rewardedFailures() const { return rewardedFailures_; }

  private:
    void Load(bool rewarded);
    // Shows the placement; `onFinished` runs once when a rewarded show was watched to its end.
    void Show(bool rewarded, std::function<void()> onFinished);

    int interstitialFailures_ = 0;
    int rewardedFailures_ = 0;
};
