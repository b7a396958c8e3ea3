/*
 * Imitates an ad-mediation SDK on top of TestAds, which supplies the scripted outcomes, the screen
 * and the queue for later callbacks. The public methods mostly forward to helpers that take an
 * AdFormat, one group for full-screen ads and one for ad views, and both share the single
 * MediationState. Loads succeed only after InitializeSdk has completed, and a full-screen ad must
 * be loaded before each show. Load results and the completed start are posted, so listeners hear
 * of them after the call has returned.
 */
#include "sdk/ad_mediation.h"

#include <cstdio>
#include <map>
#include <stdexcept>

#include "core/engine.h"
#include "core/enum_names.h"
#include "core/log.h"

namespace {
// ready turns true when a posted load succeeds and false again when the ad is handed over for
// showing.
struct FullScreenUnit {
    bool ready = false;
};

// initializing covers the time between InitializeSdk and its posted completion. The array
// positions come from FullScreenIndex and ViewIndex and must stay in step with them.
struct MediationState {
    bool initialized = false;
    bool initializing = false;
    std::map<std::string, FullScreenUnit> units[3];  // interstitial, rewarded, app-open
    std::map<std::string, int> views[2];             // banner, MREC: unit -> ad view id
};

// A static inside the function is built on first use, so the state exists even for code that runs
// during static initialisation.
MediationState& Mediation() {
    static MediationState state;
    return state;
}

// The initialiser runs for its side effect, adding the reset hook; the value itself is not read.
[[maybe_unused]] const bool kMediationInstalled = [] {
    Engine::Instance().AddResetHook([] { AdMediationSdk::Reset(); });
    return true;
}();

constexpr std::string_view kMediationSdk = AdMediationSdk::kSdkName;

// The test ads' revenue per impression, in US dollars.
double MediationTestRevenue(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return 0.0008;
        case AdFormat::Interstitial:
            return 0.012;
        case AdFormat::Rewarded:
            return 0.025;
        case AdFormat::AppOpen:
            return 0.009;
        case AdFormat::Mrec:
            return 0.002;
    }
    // Reached only by a value outside the five formats above.
    return 0;
}

// Fills MaxAdInfo by position, so the order must match the struct. An interstitial, for instance,
// gets format "INTER" and revenue 0.012.
MaxAdInfo Info(AdFormat format, const std::string& unit, const std::string& placement = "") {
    return MaxAdInfo{unit, std::string(MaxAdFormatName(format)), std::string(AdMediationSdk::kNetworkName),
                     placement, MediationTestRevenue(format)};
}

// "0123456789abcdef" passes; the same id in upper case, or one digit shorter, does not.
bool ValidUnit(const std::string& unit) {
    if (unit.size() != 16) return false;
    for (char c : unit) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

// Why a load of this unit fails now, if it does.
std::optional<MaxErrorCode> MediationLoadError(AdFormat format, const std::string& unit) {
    // The first matching reason wins: a malformed id loaded before the start has completed gives
    // NotInitialized, not InvalidAdUnitId. The script is asked only when both earlier checks pass.
    if (!Mediation().initialized) return MaxErrorCode::NotInitialized;
    if (!ValidUnit(unit)) return MaxErrorCode::InvalidAdUnitId;
    if (!TestAds::LoadSucceeds(kMediationSdk, format)) return MaxErrorCode::NoFill;
    return std::nullopt;
}

// NoFill, for example, carries the message "Test ad: NoFill".
MaxErrorInfo Error(MaxErrorCode code) {
    return {code, "Test ad: " + std::string(MaxErrorCodeName(code))};
}

// Any format other than interstitial and rewarded lands in slot 2, so callers must pass
// full-screen formats only.
int FullScreenIndex(AdFormat format) {
    return format == AdFormat::Interstitial ? 0 : format == AdFormat::Rewarded ? 1 : 2;
}

// Returns a static member, which is why posted callbacks may hold the reference after the calling
// function has ended.
AdMediationSdk::FullScreenEvents& FullScreenEventsOf(AdFormat format) {
    return format == AdFormat::Interstitial ? AdMediationSdk::Interstitial
           : format == AdFormat::Rewarded   ? AdMediationSdk::Rewarded
                                            : AdMediationSdk::AppOpen;
}

// Success or failure is decided during the call and only delivered later. A load made while the
// start is still pending therefore fails with NotInitialized, even if the start completes before
// the callback runs.
void LoadFullScreen(AdFormat format, const std::string& unit) {
    TestAds::RecordCall(kMediationSdk, "load", format, unit);
    auto& events = FullScreenEventsOf(format);
    if (const auto error = MediationLoadError(format, unit)) {
        TestAds::Post([&events, unit, e = Error(*error)] { events.OnAdLoadFailedEvent.Invoke(unit, e); });
        return;
    }
    TestAds::Post([format, &events, unit] {
        // Set before the event, so a listener can show the ad straight from OnAdLoadedEvent.
        Mediation().units[FullScreenIndex(format)][unit].ready = true;
        events.OnAdLoadedEvent.Invoke(unit, Info(format, unit));
    });
}

// Uses find rather than operator[], so asking about an unknown unit adds no entry.
bool FullScreenReady(AdFormat format, const std::string& unit) {
    const auto& units = Mediation().units[FullScreenIndex(format)];
    auto it = units.find(unit);
    return it != units.end() && it->second.ready;
}

// Without a loaded ad the show ends in a posted AdNotReady failure. Otherwise the ad goes to
// TestAds with callbacks that turn what happens on screen into this format's events, all carrying
// the same info and placement.
void ShowFullScreen(AdFormat format, const std::string& unit, const std::string& placement) {
    TestAds::RecordCall(kMediationSdk, "show", format, unit);
    auto& events = FullScreenEventsOf(format);
    const MaxAdInfo info = Info(format, unit, placement);
    if (!FullScreenReady(format, unit)) {
        TestAds::Post([&events, unit, info] {
            events.OnAdDisplayFailedEvent.Invoke(unit, Error(MaxErrorCode::AdNotReady), info);
        });
        return;
    }
    // Cleared before the outcome is known, so a show that fails to display also uses up the load.
    Mediation().units[FullScreenIndex(format)][unit].ready = false;  // an ad shows once
    // Chosen before this ad is handed over, while a showing ad can only be another one. It is used
    // only if onDisplayFailed runs.
    const MaxErrorCode failure = TestAds::fullScreenShowing() ? MaxErrorCode::FullscreenAdAlreadyShowing
                                                              : MaxErrorCode::AdDisplayFailed;
    FullScreenAd ad;
    ad.sdk = kMediationSdk;
    ad.network = AdMediationSdk::kNetworkName;
    ad.format = format;
    ad.unit = unit;
    // Revenue is reported once per display, right after the displayed event.
    ad.onDisplayed = [&events, unit, info] {
        events.OnAdDisplayedEvent.Invoke(unit, info);
        events.OnAdRevenuePaidEvent.Invoke(unit, info);
    };
    ad.onDisplayFailed = [&events, unit, info, failure] {
        events.OnAdDisplayFailedEvent.Invoke(unit, Error(failure), info);
    };
    ad.onClicked = [&events, unit, info] { events.OnAdClickedEvent.Invoke(unit, info); };
    // For the other formats onReward stays unset.
    if (format == AdFormat::Rewarded) {
        ad.onReward = [&events, unit, info] {
            events.OnAdReceivedRewardEvent.Invoke(unit, MaxReward{"coins", 1}, info);
        };
    }
    ad.onHidden = [&events, unit, info] { events.OnAdHiddenEvent.Invoke(unit, info); };
    TestAds::ShowFullScreen(std::move(ad));
}

// Ad views (banner and MREC).
int ViewIndex(AdFormat format) {
    return format == AdFormat::Banner ? 0 : 1;
}

AdMediationSdk::AdViewEvents& ViewEventsOf(AdFormat format) {
    return format == AdFormat::Banner ? AdMediationSdk::Banner : AdMediationSdk::MRec;
}

// The map keeps ids, not pointers, and the view is looked up afresh for each use. Null means the
// unit was never created or its view is gone, so callers must check.
AdView* ViewOf(AdFormat format, const std::string& unit) {
    auto& views = Mediation().views[ViewIndex(format)];
    auto it = views.find(unit);
    return it == views.end() ? nullptr : TestAds::FindAdView(it->second);
}

// The format and unit are copied into the callback because it runs after the caller's arguments
// may have gone.
void PostViewRevenue(AdFormat format, const std::string& unit) {
    TestAds::Post(
        [format, unit] { ViewEventsOf(format).OnAdRevenuePaidEvent.Invoke(unit, Info(format, unit)); });
}

// Registers the view first and then decides its load. If the load fails, the view stays registered
// but not loaded, so showing it pays nothing; creating it again starts a new load.
void CreateView(AdFormat format, const std::string& unit, AdViewPosition position) {
    TestAds::RecordCall(kMediationSdk, "create", format, unit);
    // A unit has one view per format, so creating it again replaces the old one.
    if (AdView* old = ViewOf(format, unit)) TestAds::DestroyAdView(old->id);
    AdView view;
    view.sdk = kMediationSdk;
    view.network = AdMediationSdk::kNetworkName;
    view.format = format;
    view.unit = unit;
    view.position = position;
    view.size = format == AdFormat::Banner ? AdViewSize::Banner : AdViewSize::MediumRectangle;
    view.shown = true;  // a created view appears once it has loaded
    view.onClicked = [format, unit] {
        ViewEventsOf(format).OnAdClickedEvent.Invoke(unit, Info(format, unit));
    };
    const int id = TestAds::CreateAdView(std::move(view));
    Mediation().views[ViewIndex(format)][unit] = id;
    auto& events = ViewEventsOf(format);
    if (const auto error = MediationLoadError(format, unit)) {
        TestAds::Post([&events, unit, e = Error(*error)] { events.OnAdLoadFailedEvent.Invoke(unit, e); });
        return;
    }
    // The callback holds the id, not the unit, so the pending load of a replaced view cannot mark
    // its successor as loaded.
    TestAds::Post([format, &events, unit, id] {
        AdView* v = TestAds::FindAdView(id);
        if (!v) return;  // destroyed before its load ended
        v->loaded = true;
        events.OnAdLoadedEvent.Invoke(unit, Info(format, unit));
        // A view hidden before its load ended pays nothing here; its first show afterwards does.
        if (v->shown) PostViewRevenue(format, unit);
    });
}

// Serves both show and hide; call is the word written to the record and to the warning.
void SetViewShown(AdFormat format, const std::string& unit, bool shown, std::string_view call) {
    TestAds::RecordCall(kMediationSdk, call, format, unit);
    AdView* view = ViewOf(format, unit);
    if (!view && !shown) return;  // hiding what was never created hides nothing
    if (!view) {
        Debug::LogWarning(std::string(kMediationSdk) + ": " + std::string(call) + " of a " +
                          std::string(AdFormatName(format)) + " that was not created: " + unit);
        return;
    }
    // Only a change from hidden to shown on a loaded view counts as an impression. Hide then show
    // pays again, and a second show in a row does not. A show before the load has ended leaves the
    // payment to the load callback. Must be worked out before shown is overwritten.
    const bool appears = shown && !view->shown && view->loaded;
    view->shown = shown;
    if (appears) PostViewRevenue(format, unit);
}

// The map entry is erased even when TestAds no longer has the view; for a unit that was never
// created, both steps do nothing.
void DestroyView(AdFormat format, const std::string& unit) {
    TestAds::RecordCall(kMediationSdk, "destroy", format, unit);
    if (AdView* view = ViewOf(format, unit)) TestAds::DestroyAdView(view->id);
    Mediation().views[ViewIndex(format)].erase(unit);
}

// The lists are static members outside MediationState, so replacing the state does not empty them.
// An event added to FullScreenEvents needs its own line here, or its listeners survive a reset.
void ClearEvents(AdMediationSdk::FullScreenEvents& e) {
    e.OnAdLoadedEvent.RemoveAllListeners();
    e.OnAdLoadFailedEvent.RemoveAllListeners();
    e.OnAdDisplayFailedEvent.RemoveAllListeners();
    e.OnAdDisplayedEvent.RemoveAllListeners();
    e.OnAdHiddenEvent.RemoveAllListeners();
    e.OnAdClickedEvent.RemoveAllListeners();
    e.OnAdRevenuePaidEvent.RemoveAllListeners();
    e.OnAdReceivedRewardEvent.RemoveAllListeners();
}

// The same rule holds for events added to AdViewEvents.
void ClearEvents(AdMediationSdk::AdViewEvents& e) {
    e.OnAdLoadedEvent.RemoveAllListeners();
    e.OnAdLoadFailedEvent.RemoveAllListeners();
    e.OnAdClickedEvent.RemoveAllListeners();
    e.OnAdRevenuePaidEvent.RemoveAllListeners();
}
}  // namespace

namespace {
constexpr EnumItem<MaxErrorCode> kMaxErrorCodes[] = {
    {MaxErrorCode::Unspecified, "Unspecified"},
    {MaxErrorCode::NoFill, "NoFill"},
    {MaxErrorCode::NoNetwork, "NoNetwork"},
    {MaxErrorCode::NotInitialized, "NotInitialized"},
    {MaxErrorCode::InvalidAdUnitId, "InvalidAdUnitId"},
    {MaxErrorCode::AdNotReady, "AdNotReady"},
    {MaxErrorCode::AdDisplayFailed, "AdDisplayFailed"},
    {MaxErrorCode::FullscreenAdAlreadyShowing, "FullscreenAdAlreadyShowing"},
};
// The SDK's own format labels, not the scenario player's names.
constexpr EnumItem<AdFormat> kMaxFormats[] = {{AdFormat::Banner, "BANNER"},
                                              {AdFormat::Interstitial, "INTER"},
                                              {AdFormat::Rewarded, "REWARDED"},
                                              {AdFormat::AppOpen, "APPOPEN"},
                                              {AdFormat::Mrec, "MREC"}};
}  // namespace

std::string_view MaxErrorCodeName(MaxErrorCode code) {
    return NameIn(kMaxErrorCodes, code, "Unspecified");
}

std::string_view MaxAdFormatName(AdFormat format) {
    return NameIn(kMaxFormats, format, "");
}

// %g drops trailing zeros and keeps up to six significant digits, so a banner's revenue prints as
// 0.0008. The longest %g result fits well within 32 characters.
std::string MaxAdInfo::ToString() const {
    char revenue[32];
    std::snprintf(revenue, sizeof revenue, "%g", Revenue);
    return "[MaxAdInfo adUnitIdentifier: " + AdUnitIdentifier + ", format: " + AdFormat +
           ", networkName: " + NetworkName + ", placement: " + Placement + ", revenue: " + revenue + "]";
}

// The call is recorded before the outcome is chosen, so a start that fails or throws is in the
// record too.
void AdMediationSdk::InitializeSdk() {
    TestAds::RecordCall(std::string(kMediationSdk), "initialise", "", "");
    switch (TestAds::InitOutcome(kMediationSdk)) {
        case TestInitOutcome::Complete:
            // A repeated call while starting or started posts nothing, so listeners get one event.
            // A failed start sets neither flag, so a later call can still succeed.
            if (Mediation().initialized || Mediation().initializing) return;
            Mediation().initializing = true;
            TestAds::Post([] {
                MediationState& s = Mediation();
                if (!s.initializing) return;  // reset meanwhile
                s.initializing = false;
                // Set before the event, so loads made inside a listener no longer fail with
                // NotInitialized.
                s.initialized = true;
                OnSdkInitializedEvent.Invoke(MaxSdkConfiguration{true});
            });
            return;
        case TestInitOutcome::Fail:
            Debug::LogWarning(std::string(kMediationSdk) + ": initialisation failed: " +
                              std::string(MaxErrorCodeName(MaxErrorCode::NoNetwork)));
            return;
        case TestInitOutcome::Throw:
            throw std::runtime_error("test ads: the ad-mediation SDK threw during initialisation");
    }
}

// Stays false while the start is pending.
bool AdMediationSdk::IsInitialized() {
    return Mediation().initialized;
}

void AdMediationSdk::LoadInterstitial(const std::string& adUnitId) {
    LoadFullScreen(AdFormat::Interstitial, adUnitId);
}
bool AdMediationSdk::IsInterstitialReady(const std::string& adUnitId) {
    return FullScreenReady(AdFormat::Interstitial, adUnitId);
}
// The placement appears in the events of this show; load events carry an empty one.
void AdMediationSdk::ShowInterstitial(const std::string& adUnitId, const std::string& placement) {
    ShowFullScreen(AdFormat::Interstitial, adUnitId, placement);
}
void AdMediationSdk::LoadRewardedAd(const std::string& adUnitId) {
    LoadFullScreen(AdFormat::Rewarded, adUnitId);
}
bool AdMediationSdk::IsRewardedAdReady(const std::string& adUnitId) {
    return FullScreenReady(AdFormat::Rewarded, adUnitId);
}
void AdMediationSdk::ShowRewardedAd(const std::string& adUnitId, const std::string& placement) {
    ShowFullScreen(AdFormat::Rewarded, adUnitId, placement);
}
void AdMediationSdk::LoadAppOpenAd(const std::string& adUnitId) {
    LoadFullScreen(AdFormat::AppOpen, adUnitId);
}
bool AdMediationSdk::IsAppOpenAdReady(const std::string& adUnitId) {
    return FullScreenReady(AdFormat::AppOpen, adUnitId);
}
void AdMediationSdk::ShowAppOpenAd(const std::string& adUnitId, const std::string& placement) {
    ShowFullScreen(AdFormat::AppOpen, adUnitId, placement);
}

void AdMediationSdk::CreateBanner(const std::string& adUnitId, AdViewPosition position) {
    CreateView(AdFormat::Banner, adUnitId, position);
}
// The colour is stored on the view itself, so it needs an existing banner and must be set again
// after CreateBanner replaces it.
void AdMediationSdk::SetBannerBackgroundColor(const std::string& adUnitId, unsigned rgba) {
    TestAds::RecordCall(kMediationSdk, "background", AdFormat::Banner, adUnitId);
    if (AdView* view = ViewOf(AdFormat::Banner, adUnitId)) view->backgroundRgba = rgba;
}
void AdMediationSdk::ShowBanner(const std::string& adUnitId) {
    SetViewShown(AdFormat::Banner, adUnitId, true, "show");
}
void AdMediationSdk::HideBanner(const std::string& adUnitId) {
    SetViewShown(AdFormat::Banner, adUnitId, false, "hide");
}
void AdMediationSdk::DestroyBanner(const std::string& adUnitId) {
    DestroyView(AdFormat::Banner, adUnitId);
}
// Banners and MRECs are kept in separate maps, so creating one does not replace a view of the
// other kind with the same unit id.
void AdMediationSdk::CreateMRec(const std::string& adUnitId, AdViewPosition position) {
    CreateView(AdFormat::Mrec, adUnitId, position);
}
void AdMediationSdk::ShowMRec(const std::string& adUnitId) {
    SetViewShown(AdFormat::Mrec, adUnitId, true, "show");
}
void AdMediationSdk::HideMRec(const std::string& adUnitId) {
    SetViewShown(AdFormat::Mrec, adUnitId, false, "hide");
}
void AdMediationSdk::DestroyMRec(const std::string& adUnitId) {
    DestroyView(AdFormat::Mrec, adUnitId);
}

void AdMediationSdk::Reset() {
    // This also clears initializing, which is how a posted start notices the reset and gives up
    // without raising its event.
    Mediation() = MediationState{};
    OnSdkInitializedEvent.RemoveAllListeners();
    ClearEvents(Interstitial);
    ClearEvents(Rewarded);
    ClearEvents(AppOpen);
    ClearEvents(Banner);
    ClearEvents(MRec);
}
