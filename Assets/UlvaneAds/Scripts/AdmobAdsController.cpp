/*
 * Drives Google's AdMob SDK for the ad facade: banners kept by id, one MREC view, and one slot
 * each for interstitial, rewarded and app-open ads. Init must come first, as its callback starts
 * the first loads. The three full-screen formats share LoadFullScreen, which empties the slot,
 * fills it when the SDK answers, and loads again after the ad closes or fails to show. SDK
 * callbacks are wrapped in WhileAlive, so a late one does nothing once the adapter is gone.
 */
#include "UlvaneAds/Scripts/AdmobAdsController.h"

#include "core/log.h"
#include "core/time.h"
#include "render/screen.h"

namespace {

AdmobAdSize SizeOf(BannerAdSize size) {
    switch (size) {
        case BannerAdSize::StandardBanner:
            return AdmobAdSize::Banner();
        case BannerAdSize::AdaptiveBanner:
            return AdmobAdSize::AnchoredAdaptive(Screen::width());
        case BannerAdSize::LargeBanner:
            return AdmobAdSize::LargeBanner();
    }
    // Reached only by a number outside the enumeration, since each named size returns above.
    return AdmobAdSize::Banner();
}

// The game's positions are the SDK's, by the same names.
AdmobAdPosition PositionOf(AdPosition position) {
    // Goes from value to name to SDK value, so the two enumerations need not share numbers:
    // TopLeft becomes "TopLeft" and then AdmobAdPosition::TopLeft. A name the SDK's table lacks
    // gives Bottom.
    return ValueIn(EnumNames<AdmobAdPosition>::items, NameIn(EnumNames<AdPosition>::items, position))
        .value_or(AdmobAdPosition::Bottom);
}

bool IsBottom(AdPosition position) {
    return position == AdPosition::Bottom || position == AdPosition::BottomLeft ||
           position == AdPosition::BottomRight;
}

// The texts a full-screen format logs.
struct FullScreenTexts {
    const char* loadFailed;
    const char* nullLoad;
    const char* showFailed;
};
const FullScreenTexts kInterstitialTexts{
    "Interstitial ad failed to load an ad with error : ",
    "Unexpected error: Interstitial load event fired with null ad and null error.",
    "Interstitial Failed to load: "};
const FullScreenTexts kRewardedTexts{
    "Rewarded ad failed to load an ad with error : ",
    "Unexpected error: Rewarded load event fired with null ad and null error.",
    "Rewarded Ad Failed to load: "};
const FullScreenTexts kAppOpenTexts{
    "App open ad failed to load an ad with error : ",
    "Unexpected error: App open load event fired with null ad and null error.",
    "App open ad failed to show: "};

}  // namespace

void AdmobAdsController::Init() {
    Debug::Log("AdmobAdsController Init() Called!");
    // The test units overwrite the configured ids, so testMode has to be set before Init; the
    // loads below read these members.
    if (testMode) {
        bannerId = AdmobTestUnits::Banner;
        interstitialId = AdmobTestUnits::Interstitial;
        rewardedId = AdmobTestUnits::Rewarded;
        appOpenId = AdmobTestUnits::AppOpen;
        mrecId = AdmobTestUnits::Mrec;
    }
    AdmobSdk::Initialize(WhileAlive([this] {
        Debug::Log("ADMOB INITIALIZATION SUCCESS...");
        // No rewarded ad is loaded here; the first one needs a call to LoadRewardedVideo from
        // outside.
        LoadAppOpenAd();
        // The first interstitial, so that the placements' sequences can show Admob; each close loads the
        // next.
        LoadInterstitial();
    }));
}

// ---- Banners ----

void AdmobAdsController::ShowBanner(int id) {
    auto it = banners_.find(id);
    if (it == banners_.end()) {
        // An id not seen before gets a standard banner at the bottom, while a known one keeps its
        // size and position.
        ShowBanner(id, BannerAdSize::StandardBanner, AdPosition::Bottom, false);
        return;
    }
    it->second->Show();
}

void AdmobAdsController::ShowBanner(int id, BannerAdSize size, AdPosition position, bool isCollabsible) {
    // Any earlier view under this id goes first, so one id does not leave two banners on screen.
    DestroyBanner(id);
    auto view = std::make_unique<AdmobBannerView>(bannerId, SizeOf(size), PositionOf(position));
    AdmobAdRequest request;
    // The collapsible value names the screen edge the banner is anchored to, so BottomLeft gives
    // "bottom" and TopRight gives "top".
    if (isCollabsible) request.extras["collapsible"] = IsBottom(position) ? "bottom" : "top";
    AdmobBannerView* raw = view.get();
    raw->OnBannerAdLoaded = WhileAlive([this] { bannerFailures_ = 0; });
    raw->OnBannerAdLoadFailed = WhileAlive([this, id, request](const AdmobError& error) {
        Debug::Log("Banner Failed to load: " + error.ToString());
        // The retry looks the id up again instead of keeping the view's pointer, because the
        // banner may have been destroyed during the delay.
        RecheckAfterFailure(bannerFailures_, [this, id, request] {
            if (auto it = banners_.find(id); it != banners_.end()) it->second->LoadAd(request);
        });
    });
    // Stored before loading, so a callback that comes at once already finds the view in the map.
    // Moving the unique_ptr does not move the view, so raw stays valid.
    banners_[id] = std::move(view);
    raw->LoadAd(request);
}

void AdmobAdsController::HideBanner(int id) {
    if (auto it = banners_.find(id); it != banners_.end()) it->second->Hide();
}

void AdmobAdsController::DestroyBanner(int id) {
    auto it = banners_.find(id);
    if (it == banners_.end()) return;
    it->second->Destroy();
    banners_.erase(it);
}

const AdmobBannerView* AdmobAdsController::BannerView(int id) const {
    auto it = banners_.find(id);
    return it == banners_.end() ? nullptr : it->second.get();
}

// ---- Full-screen ads ----

void AdmobAdsController::LoadFullScreen(AdFormat format, std::shared_ptr<AdmobFullScreenAd>& slot,
                                        const std::string& unit) {
    // The old ad is released before the new request, so the format counts as not loaded until the
    // SDK delivers.
    if (slot) {
        slot->Destroy();
        slot.reset();
    }
    const FullScreenTexts& texts = format == AdFormat::Interstitial ? kInterstitialTexts
                                   : format == AdFormat::Rewarded   ? kRewardedTexts
                                                                    : kAppOpenTexts;
    int& failures = format == AdFormat::Interstitial ? interstitialFailures_
                    : format == AdFormat::Rewarded   ? rewardedFailures_
                                                     : appOpenFailures_;
    // Goes back through the public load methods, so that each retry reads the ad unit id afresh.
    auto reload = [this, format] {
        if (format == AdFormat::Interstitial)
            LoadInterstitial();
        else if (format == AdFormat::Rewarded)
            LoadRewardedVideo();
        else
            LoadAppOpenAd();
    };
    // The callback holds references to slot and failures, which are members of this adapter;
    // WhileAlive is what keeps them from being used after it is destroyed.
    AdmobSdk::Load(
        format, unit,
        WhileAlive([this, format, &slot, &texts, &failures, reload](
                       const std::shared_ptr<AdmobFullScreenAd>& ad, const std::optional<AdmobError>& error) {
            if (error) {
                Debug::Log(texts.loadFailed + error->ToString());
                RecheckAfterFailure(failures, reload);
                return;
            }
            if (!ad) {
                Debug::Log(texts.nullLoad);
                return;
            }
            // Only an ad that arrived clears the count, so the retry limit applies to failures in
            // a row.
            failures = 0;
            slot = ad;
            // Only app-open ads are checked for age, so the load time is kept for them alone.
            if (format == AdFormat::AppOpen) appOpenLoadedAt_ = Time::timeAsDouble;
            ad->OnAdPaid = WhileAlive([this](double) { RecordImpression(); });
            ad->OnAdFullScreenContentFailed = WhileAlive([&texts, reload](const AdmobError& e) {
                Debug::Log(texts.showFailed + e.ToString());
                reload();  // the ad is spent either way
            });
            ad->OnAdFullScreenContentClosed = WhileAlive([format, reload] {
                if (format == AdFormat::Interstitial) Debug::Log("Interstitial Closed event received.");
                reload();
            });
        }));
}

void AdmobAdsController::LoadInterstitial() {
    LoadFullScreen(AdFormat::Interstitial, interstitial_, interstitialId);
}

void AdmobAdsController::ShowInterstitial() {
    if (IsInterstitialLoaded()) interstitial_->Show();
}

bool AdmobAdsController::IsInterstitialLoaded() {
    return interstitial_ && interstitial_->CanShowAd();
}

void AdmobAdsController::LoadRewardedVideo() {
    LoadFullScreen(AdFormat::Rewarded, rewarded_, rewardedId);
}

void AdmobAdsController::ShowRewardedVideo() {
    // The null becomes an empty function, so the reward goes to OnRewarded.
    ShowRewardedVideo(nullptr);
}

void AdmobAdsController::ShowRewardedVideo(std::function<void()> onVideoComplete) {
    if (!IsRewardedVideoLoaded()) return;
    // Just one handler runs: the caller's if it gave one, else OnRewarded, which is read when the
    // reward arrives and not when the ad is shown.
    rewarded_->Show(WhileAlive([this, onVideoComplete] {
        if (onVideoComplete)
            onVideoComplete();
        else if (OnRewarded)
            OnRewarded();
    }));
}

bool AdmobAdsController::IsRewardedVideoLoaded() {
    return rewarded_ && rewarded_->CanShowAd();
}

void AdmobAdsController::LoadAppOpenAd() {
    LoadFullScreen(AdFormat::AppOpen, appOpen_, appOpenId);
}

bool AdmobAdsController::IsAppOpenAdLoaded() {
    // An ad loaded at second 100 counts as loaded while the clock is below 100 plus
    // kAppOpenExpirySeconds; at exactly that moment it has expired.
    return appOpen_ && appOpen_->CanShowAd() && Time::timeAsDouble - appOpenLoadedAt_ < kAppOpenExpirySeconds;
}

void AdmobAdsController::ShowAppOpenAd() {
    if (IsAppOpenAdLoaded())
        appOpen_->Show();
    else if (appOpen_)
        LoadAppOpenAd();  // expired: a fresh one for the next time
}

// ---- MREC ----

void AdmobAdsController::ShowMREC(AdPosition position) {
    // An existing view is shown where it was created and the position argument is ignored; to move
    // it, call DestroyMREC first.
    if (mrec_) {
        mrec_->Show();
        return;
    }
    mrec_ = std::make_unique<AdmobBannerView>(mrecId, AdmobAdSize::MediumRectangle(), PositionOf(position));
    mrec_->OnBannerAdLoaded = WhileAlive([this] { mrecFailures_ = 0; });
    mrec_->OnBannerAdLoadFailed = WhileAlive([this](const AdmobError& error) {
        Debug::Log("MREC Failed to load: " + error.ToString());
        // The failure is only counted; unlike a banner, the MREC schedules no reload here.
        ++mrecFailures_;
    });
    mrec_->LoadAd(AdmobAdRequest{});
}

void AdmobAdsController::HideMREC() {
    if (mrec_) mrec_->Hide();
}

// Clearing the pointer makes the next ShowMREC build and load a new view.
void AdmobAdsController::DestroyMREC() {
    if (!mrec_) return;
    mrec_->Destroy();
    mrec_.reset();
}
