#pragma once
// AdmobAdsController: the adapter of the network named "Admob": banners (one view per placement
// index), interstitials, rewarded ads, app-open ads (usable for 4 hours after loading) and MRECs.
#include <map>
#include <memory>
#include <string>

#include "UlvaneAds/Scripts/AdNetworkBase.h"
#include "sdk/ad_network_admob.h"

class AdmobAdsController : public AdNetworkBase {
  public:
    static constexpr double kAppOpenExpirySeconds = 4 * 60 * 60;

    std::string bannerId;
    std::string interstitialId;
    std::string rewardedId;
    std::string appOpenId;
    std::string mrecId;
    bool testMode = true;

    std::string TypeName() const override { return "AdmobAdsController"; }

    void Init() override;
    void ShowBanner(int id) override;
    void ShowBanner(int id, BannerAdSize size, AdPosition position, bool isCollabsible) override;
    void HideBanner(int id) override;
    void DestroyBanner(int id) override;
    void LoadInterstitial() override;
    void ShowInterstitial() override;
    bool IsInterstitialLoaded() override;
    void LoadRewardedVideo() override;
    void ShowRewardedVideo() override;
    void ShowRewardedVideo(std::function<void()> onVideoComplete) override;
    bool IsRewardedVideoLoaded() override;
    bool IsAppOpenAdLoaded() override;
    void ShowAppOpenAd() override;
    void ShowMREC(AdPosition position) override;
    void HideMREC() override;
    void DestroyMREC() override;

    void LoadAppOpenAd();

    // The banner view kept for a placement index (null when none).
    const AdmobBannerView* BannerView(int id) const;
    int bannerFailures() const { return bannerFailures_; }
    int interstitialFailures() const { return interstitialFailures_; }
    int rewardedFailures() const { return rewardedFailures_; }

  private:
    // Requests a full-screen ad of `format` into `slot`, destroying the one it held.
    void LoadFullScreen(AdFormat format, std::shared_ptr<AdmobFullScreenAd>& slot, const std::string& unit);

    std::map<int, std::unique_ptr<AdmobBannerView>> banners_;
    std::unique_ptr<AdmobBannerView> mrec_;
    std::shared_ptr<AdmobFullScreenAd> interstitial_;
    std::shared_ptr<AdmobFullScreenAd> rewarded_;
    std::shared_ptr<AdmobFullScreenAd> appOpen_;
    double appOpenLoadedAt_ = 0;
    int bannerFailures_ = 0;
    int interstitialFailures_ = 0;
    int rewardedFailures_ = 0;
    int appOpenFailures_ = 0;
    int mrecFailures_ = 0;
};
