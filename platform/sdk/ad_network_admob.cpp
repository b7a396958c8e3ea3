/*
 * Plays an ad network on top of TestAds, which records the calls and decides how starts and loads
 * turn out. Initialize has to complete before a load can succeed; full-screen and banner loads
 * share that check through AdmobLoadError. A successful Load hands its callback a new ad object,
 * whose Show passes TestAds a set of closures that lead back to the handlers on that object. A
 * banner view instead registers a view with TestAds and works on it through its id. One AdmobState
 * is shared, and its generation number decides whether a posted callback still runs.
 */
#include "sdk/ad_network_admob.h"

#include <stdexcept>
#include <utility>

#include "core/engine.h"
#include "core/enum_names.h"
#include "core/log.h"

namespace {
constexpr std::string_view kAdmobSdk = AdmobSdk::kSdkName;

struct AdmobState {
    bool initialized = false;
    bool initializing = false;
    uint64_t generation = 0;  // bumped by Reset, so callbacks posted before it are dropped
};

// Built on first use, so code running during static initialisation also finds it constructed.
AdmobState& Admob() {
    static AdmobState state;
    return state;
}

// The constant exists for its initialiser, which registers Reset with the engine during static
// initialisation.
[[maybe_unused]] const bool kAdmobInstalled = [] {
    Engine::Instance().AddResetHook([] { AdmobSdk::Reset(); });
    return true;
}();

// The test ads' revenue per impression, in US dollars.
double AdmobTestRevenue(AdFormat format) {
    return format == AdFormat::Rewarded ? 0.02 : format == AdFormat::AppOpen ? 0.008 : 0.01;
}

AdmobError Error(AdmobErrorCode code) {
    return {code, "Test ad: " + std::string(AdmobErrorCodeName(code))};
}

// Why a load of this unit fails now, if it does.
std::optional<AdmobErrorCode> AdmobLoadError(AdFormat format, const std::string& unit) {
    // The order sets which error wins: an empty unit before initialisation gives InternalError,
    // not InvalidRequest. TestAds is asked once both checks have passed.
    if (!Admob().initialized) return AdmobErrorCode::InternalError;
    if (unit.empty()) return AdmobErrorCode::InvalidRequest;
    if (!TestAds::LoadSucceeds(kAdmobSdk, format)) return AdmobErrorCode::NoFill;
    return std::nullopt;
}

// Posts `call` to a later frame unless the SDK is reset meanwhile.
void AdmobPostUnlessReset(std::function<void()> call) {
    // The capture keeps the generation at posting time, while the body reads the current one. A
    // call posted at generation 3 is dropped if Reset has moved it to 4.
    TestAds::Post([generation = Admob().generation, call = std::move(call)] {
        if (Admob().generation == generation) call();
    });
}

AdViewPosition ViewPosition(AdmobAdPosition position) {
    switch (position) {
        case AdmobAdPosition::Top:
            return AdViewPosition::TopCenter;
        case AdmobAdPosition::TopLeft:
            return AdViewPosition::TopLeft;
        case AdmobAdPosition::TopRight:
            return AdViewPosition::TopRight;
        case AdmobAdPosition::Bottom:
            return AdViewPosition::BottomCenter;
        case AdmobAdPosition::BottomLeft:
            return AdViewPosition::BottomLeft;
        case AdmobAdPosition::BottomRight:
            return AdViewPosition::BottomRight;
        case AdmobAdPosition::Center:
            return AdViewPosition::Centered;
    }
    // Reached by a value outside the enumerators; with no default case, compilers can warn when a
    // new position is not handled.
    return AdViewPosition::BottomCenter;
}
}  // namespace

namespace {
constexpr EnumItem<AdmobErrorCode> kAdmobErrorCodes[] = {{AdmobErrorCode::InternalError, "InternalError"},
                                                         {AdmobErrorCode::InvalidRequest, "InvalidRequest"},
                                                         {AdmobErrorCode::NetworkError, "NetworkError"},
                                                         {AdmobErrorCode::NoFill, "NoFill"}};
}  // namespace

std::string_view AdmobErrorCodeName(AdmobErrorCode code) {
    return NameIn(kAdmobErrorCodes, code, "InternalError");
}

// A NoFill error made by Error() reads "Code: NoFill, Message: Test ad: NoFill".
std::string AdmobError::ToString() const {
    return "Code: " + std::string(AdmobErrorCodeName(code)) + ", Message: " + message;
}

// ---- Full-screen ads ----

void AdmobFullScreenAd::Show() {
    Show(nullptr);
}

void AdmobFullScreenAd::Show(std::function<void()> onUserEarnedReward) {
    // Recorded before the CanShowAd check, so a refused show is in the record too.
    TestAds::RecordCall(kAdmobSdk, "show", format_, unit_);
    // Each event reads the handler the ad holds when it arrives; an ad destroyed meanwhile reports nothing.
    std::weak_ptr<bool> alive = alive_;
    // Turns a pointer to a handler member into a callable for that event. The weak pointer expires
    // with the C++ object, not with Destroy(), and is tested before `this` is touched.
    auto raise = [this, alive](auto member) {
        return [this, alive, member](auto&&... args) {
            if (alive.expired()) return;
            if (auto handler = this->*member) handler(args...);  // a copy: the handler may drop the ad
        };
    };
    if (!CanShowAd()) {
        AdmobPostUnlessReset([raise, e = Error(AdmobErrorCode::InternalError)] {
            raise (&AdmobFullScreenAd::OnAdFullScreenContentFailed)(e);
        });
        return;
    }
    // Set before the outcome is known and not cleared afterwards: an ad that fails to display
    // cannot be shown again and has to be replaced by a new load.
    shown_ = true;
    FullScreenAd ad;
    ad.sdk = kAdmobSdk;
    ad.network = kAdmobSdk;
    ad.format = format_;
    ad.unit = unit_;
    const double revenue = AdmobTestRevenue(format_);
    // Opened comes before paid. If the opened handler releases the last reference to the ad, the
    // second raise finds it expired and no revenue is reported.
    ad.onDisplayed = [raise, revenue] {
        raise (&AdmobFullScreenAd::OnAdFullScreenContentOpened)();
        raise (&AdmobFullScreenAd::OnAdPaid)(revenue);
    };
    ad.onDisplayFailed = [raise] {
        raise (&AdmobFullScreenAd::OnAdFullScreenContentFailed)(Error(AdmobErrorCode::InternalError));
    };
    ad.onClicked = [raise] { raise (&AdmobFullScreenAd::OnAdClicked)(); };
    // Without a reward callback, as from the plain Show(), onReward stays unset. The callback
    // belongs to this call and not to the ad, so it needs its own alive check.
    if (onUserEarnedReward)
        ad.onReward = [alive, onUserEarnedReward] {
            if (!alive.expired()) onUserEarnedReward();
        };
    ad.onHidden = [raise] { raise (&AdmobFullScreenAd::OnAdFullScreenContentClosed)(); };
    TestAds::ShowFullScreen(std::move(ad));
}

void AdmobFullScreenAd::Destroy() {
    TestAds::RecordCall(kAdmobSdk, "destroy", format_, unit_);
    // Blocks later shows through CanShowAd; the object itself lives on until its owners release
    // it.
    destroyed_ = true;
}

// ---- Banner views ----

AdmobBannerView::AdmobBannerView(std::string unit, AdmobAdSize size, AdmobAdPosition position)
    : unit_(std::move(unit)),
      format_(size.size == AdViewSize::MediumRectangle ? AdFormat::Mrec : AdFormat::Banner) {
    TestAds::RecordCall(kAdmobSdk, "create", format_, unit_);
    AdView view;
    view.sdk = kAdmobSdk;
    view.network = kAdmobSdk;
    view.format = format_;
    view.unit = unit_;
    view.position = ViewPosition(position);
    view.size = size.size;
    view.shown = true;  // a banner view appears as soon as it has loaded
    viewId_ = TestAds::CreateAdView(std::move(view));
}

AdmobBannerView::~AdmobBannerView() {
    // The id is 0 once Destroy has run, which keeps the view from being destroyed twice.
    if (viewId_) TestAds::DestroyAdView(viewId_);
}

void AdmobBannerView::LoadAd(const AdmobAdRequest& request) {
    TestAds::RecordCall(kAdmobSdk, "load", format_, unit_);
    extras_ = request.extras;
    std::weak_ptr<bool> alive = alive_;
    // The outcome is settled now, not when the callback runs: a load made just before
    // initialisation completes still fails.
    if (const auto error = AdmobLoadError(format_, unit_)) {
        AdmobPostUnlessReset([this, alive, e = Error(*error)] {
            if (alive.expired()) return;
            if (auto handler = OnBannerAdLoadFailed) handler(e);
        });
        return;
    }
    AdmobPostUnlessReset([this, alive] {
        if (alive.expired()) return;
        // Looked up by id at this point because Destroy may have removed the view since the load
        // was requested.
        if (AdView* view = TestAds::FindAdView(viewId_)) view->loaded = true;
        if (auto handler = OnBannerAdLoaded) handler();
    });
}

void AdmobBannerView::Show() {
    TestAds::RecordCall(kAdmobSdk, "show", format_, unit_);
    if (AdView* view = TestAds::FindAdView(viewId_)) view->shown = true;
}

void AdmobBannerView::Hide() {
    TestAds::RecordCall(kAdmobSdk, "hide", format_, unit_);
    // Loading does not touch `shown`, so a view hidden while its load is pending stays hidden when
    // the load completes.
    if (AdView* view = TestAds::FindAdView(viewId_)) view->shown = false;
}

void AdmobBannerView::Destroy() {
    TestAds::RecordCall(kAdmobSdk, "destroy", format_, unit_);
    // The exchange zeroes the id before the view is destroyed, so a repeated Destroy or the
    // destructor does nothing more to it.
    if (viewId_) TestAds::DestroyAdView(std::exchange(viewId_, 0));
}

// ---- The SDK ----

void AdmobSdk::Initialize(std::function<void()> onComplete) {
    TestAds::RecordCall(std::string(kAdmobSdk), "initialise", "", "");
    switch (TestAds::InitOutcome(kAdmobSdk)) {
        case TestInitOutcome::Complete:
            Admob().initializing = true;
            AdmobPostUnlessReset([onComplete = std::move(onComplete)] {
                Admob().initializing = false;
                // Set before onComplete runs, so that callback can start loads itself. Until this
                // frame, loads fail with InternalError.
                Admob().initialized = true;
                if (onComplete) onComplete();
            });
            return;
        case TestInitOutcome::Fail:
            Debug::LogWarning(std::string(kAdmobSdk) + ": initialisation failed: " +
                              std::string(AdmobErrorCodeName(AdmobErrorCode::NetworkError)));
            return;
        case TestInitOutcome::Throw:
            throw std::runtime_error("test ads: the Admob SDK threw during initialisation");
    }
}

bool AdmobSdk::IsInitialized() {
    return Admob().initialized;
}

void AdmobSdk::Load(AdFormat format, const std::string& unit, LoadCallback callback) {
    TestAds::RecordCall(kAdmobSdk, "load", format, unit);
    if (const auto error = AdmobLoadError(format, unit)) {
        AdmobPostUnlessReset([callback, e = Error(*error)] { callback(nullptr, e); });
        return;
    }
    AdmobPostUnlessReset([callback, format, unit] {
        // The ad is created here and the callback receives the first reference; unless it keeps a
        // copy, the ad is gone when it returns.
        callback(std::make_shared<AdmobFullScreenAd>(format, unit), std::nullopt);
    });
}

void AdmobSdk::Reset() {
    // The next generation is saved across the wipe. Assigning a fresh state alone would return it
    // to 0, and callbacks posted at generation 0 would then pass the check.
    const uint64_t generation = Admob().generation + 1;
    Admob() = AdmobState{};
    Admob().generation = generation;
}
