#pragma once
// Stand-in for the Admob ad-network SDK (SDK name "Admob" in the test-ad script and the call record).
//
// Full-screen ads (interstitial, rewarded, app-open) are loaded per ad unit through a callback that
// hands over the ad object or an error; the ad object then shows once and reports its content events.
// Banners and MRECs are views created at a size and position and loaded with a request. Every callback
// runs on the main thread in a later frame, never inside the call that caused it. What loads and shows
// do is set per format by the test-ad script (TestAds::SetState "Admob" or all SDKs).
//
// Loads made before Initialize completed fail with InternalError; an empty ad unit fails with
// InvalidRequest; the script's "none" fails with NoFill.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/enum_names.h"
#include "sdk/test_ads.h"

enum class AdmobErrorCode { InternalError, InvalidRequest, NetworkError, NoFill };
std::string_view AdmobErrorCodeName(AdmobErrorCode code);

struct AdmobError {
    AdmobErrorCode code = AdmobErrorCode::InternalError;
    std::string message;
    // "Code: NoFill, Message: ..."
    std::string ToString() const;
};

// The network's own test units: an app in test mode uses these in place of its configured ones.
struct AdmobTestUnits {
    static constexpr std::string_view Banner = "admob-test/banner";
    static constexpr std::string_view Interstitial = "admob-test/interstitial";
    static constexpr std::string_view Rewarded = "admob-test/rewarded";
    static constexpr std::string_view AppOpen = "admob-test/app-open";
    static constexpr std::string_view Mrec = "admob-test/mrec";
};

// A loaded full-screen ad. It shows once; its handlers may be set before the show.
class AdmobFullScreenAd {
  public:
    AdmobFullScreenAd(AdFormat format, std::string unit) : format_(format), unit_(std::move(unit)) {}
    AdmobFullScreenAd(const AdmobFullScreenAd&) = delete;
    AdmobFullScreenAd& operator=(const AdmobFullScreenAd&) = delete;

    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void(const AdmobError&)> OnAdFullScreenContentFailed;
    std::function<void()> OnAdClicked;
    std::function<void(double revenueUsd)> OnAdPaid;

    AdFormat format() const { return format_; }
    const std::string& unit() const { return unit_; }
    bool CanShowAd() const { return !shown_ && !destroyed_; }
    // Interstitial and app-open ads.
    void Show();
    // Rewarded ads: `onUserEarnedReward` runs when the player has earned the reward.
    void Show(std::function<void()> onUserEarnedReward);
    void Destroy();

  private:
    AdFormat format_;
    std::string unit_;
    bool shown_ = false;
    bool destroyed_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

enum class AdmobAdPosition { Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight, Center };
template <>
struct EnumNames<AdmobAdPosition> {
    static constexpr const char* kind =
        "Admob position (Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight, Center)";
    static constexpr EnumItem<AdmobAdPosition> items[] = {{AdmobAdPosition::Top, "Top"},
                                                          {AdmobAdPosition::TopLeft, "TopLeft"},
                                                          {AdmobAdPosition::TopRight, "TopRight"},
                                                          {AdmobAdPosition::Bottom, "Bottom"},
                                                          {AdmobAdPosition::BottomLeft, "BottomLeft"},
                                                          {AdmobAdPosition::BottomRight, "BottomRight"},
                                                          {AdmobAdPosition::Center, "Center"}};
};

struct AdmobAdSize {
    AdViewSize size = AdViewSize::Banner;
    int width = 320;  // points; the full screen width for adaptive banners
    static AdmobAdSize Banner() { return {AdViewSize::Banner, 320}; }
    static AdmobAdSize LargeBanner() { return {AdViewSize::LargeBanner, 320}; }
    static AdmobAdSize MediumRectangle() { return {AdViewSize::MediumRectangle, 300}; }
    // The anchored adaptive banner for the current orientation at `width` points.
    static AdmobAdSize AnchoredAdaptive(int width) { return {AdViewSize::AdaptiveBanner, width}; }
};

struct AdmobAdRequest {
    std::map<std::string, std::string> extras;  // e.g. "collapsible" -> "bottom"
};

// A banner or MREC view. It appears once it is loaded and not hidden.
class AdmobBannerView {
  public:
    AdmobBannerView(std::string unit, AdmobAdSize size, AdmobAdPosition position);
    ~AdmobBannerView();
    AdmobBannerView(const AdmobBannerView&) = delete;
    AdmobBannerView& operator=(const AdmobBannerView&) = delete;

    std::function<void()> OnBannerAdLoaded;
    std::function<void(const AdmobError&)> OnBannerAdLoadFailed;

    void LoadAd(const AdmobAdRequest& request);
    void Show();
    void Hide();
    void Destroy();
    // The extras of the last load request.
    const std::map<std::string, std::string>& requestExtras() const { return extras_; }

  private:
    std::string unit_;
    AdFormat format_;
    int viewId_ = 0;
    std::map<std::string, std::string> extras_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class AdmobSdk {
  public:
    static constexpr std::string_view kSdkName = "Admob";

    // Under the script: "complete" runs `onComplete` in a later frame, "fail" never does (logged),
    // "throw" throws std::runtime_error from this call.
    static void Initialize(std::function<void()> onComplete);
    static bool IsInitialized();

    using LoadCallback =
        std::function<void(std::shared_ptr<AdmobFullScreenAd> ad, std::optional<AdmobError> error)>;
    // Interstitial, rewarded or app-open.
    static void Load(AdFormat format, const std::string& unit, LoadCallback callback);

    static void Reset();
};
