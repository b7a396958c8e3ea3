/*
 * Plays an ad network whose ads are known by placement id, with no ad object handed to the caller.
 * Initialize, Load and Show settle what they can at the call and report through copies of the
 * listener held in posted closures. They share one VelmoState: a successful load enters its
 * placement in `loaded` when its callback runs, and Show takes the entry out again. A caller
 * therefore waits for the initialisation callback before Load, and for the load callback before
 * Show. TestAds records the calls, picks the outcomes and drives the events of a show.
 */
#include "sdk/ad_network_velmo.h"

#include <map>
#include <stdexcept>

#include "core/engine.h"
#include "core/enum_names.h"

namespace {
constexpr std::string_view kVelmoSdk = VelmoSdk::kSdkName;

struct VelmoState {
    bool initialized = false;
    bool testMode = false;
    // Holds one entry per placement, so loading a placement again replaces its entry and does not
    // stock a second ad.
    std::map<std::string, AdFormat> loaded;  // placement -> format of its loaded ad
    uint64_t generation = 0;                 // bumped by Reset, so callbacks posted before it are dropped
};

VelmoState& Velmo() {
    static VelmoState state;
    return state;
}

[[maybe_unused]] const bool kVelmoInstalled = [] {
    Engine::Instance().AddResetHook([] { VelmoSdk::Reset(); });
    return true;
}();

// Remembers the generation at posting time and runs the call only if it is unchanged; a Reset in
// between drops the call along with its listener.
void VelmoPostUnlessReset(std::function<void()> call) {
    TestAds::Post([generation = Velmo().generation, call = std::move(call)] {
        if (Velmo().generation == generation) call();
    });
}

std::string Message(std::string_view name) {
    return "Test ad: " + std::string(name);
}
}  // namespace

namespace {
constexpr EnumItem<VelmoInitializationError> kInitializationErrors[] = {
    {VelmoInitializationError::Unknown, "UNKNOWN"},
    {VelmoInitializationError::InternalError, "INTERNAL_ERROR"},
    {VelmoInitializationError::InvalidArgument, "INVALID_ARGUMENT"},
    {VelmoInitializationError::AdBlockerDetected, "AD_BLOCKER_DETECTED"},
};
// The text does not follow the enumerator everywhere: Internal is reported as INTERNAL_ERROR.
constexpr EnumItem<VelmoLoadError> kLoadErrors[] = {
    {VelmoLoadError::Unknown, "UNKNOWN"},
    {VelmoLoadError::InitializeFailed, "INITIALIZE_FAILED"},
    {VelmoLoadError::Internal, "INTERNAL_ERROR"},
    {VelmoLoadError::InvalidArgument, "INVALID_ARGUMENT"},
    {VelmoLoadError::NoFill, "NO_FILL"},
    {VelmoLoadError::Timeout, "TIMEOUT"},
    {VelmoLoadError::NotInitialized, "NOT_INITIALIZED"},
};
constexpr EnumItem<VelmoShowError> kShowErrors[] = {
    {VelmoShowError::Unknown, "UNKNOWN"},
    {VelmoShowError::NotInitialized, "NOT_INITIALIZED"},
    {VelmoShowError::NotReady, "NOT_READY"},
    {VelmoShowError::VideoPlayerError, "VIDEO_PLAYER_ERROR"},
    {VelmoShowError::InvalidArgument, "INVALID_ARGUMENT"},
    {VelmoShowError::AlreadyShowing, "ALREADY_SHOWING"},
};
}  // namespace

std::string_view VelmoInitializationErrorName(VelmoInitializationError error) {
    return NameIn(kInitializationErrors, error, "UNKNOWN");
}

std::string_view VelmoLoadErrorName(VelmoLoadError error) {
    return NameIn(kLoadErrors, error, "UNKNOWN");
}

std::string_view VelmoShowErrorName(VelmoShowError error) {
    return NameIn(kShowErrors, error, "UNKNOWN");
}

void VelmoSdk::Initialize(const std::string& gameId, bool testMode, VelmoInitializationListener listener) {
    TestAds::RecordCall(std::string(kVelmoSdk), "initialise", "", gameId);
    switch (TestAds::InitOutcome(kVelmoSdk)) {
        case TestInitOutcome::Complete:
            VelmoPostUnlessReset([testMode, listener = std::move(listener)] {
                // Both values change here and not at the call, and before the listener runs, so a
                // load started from OnInitializationComplete is accepted.
                Velmo().initialized = true;
                Velmo().testMode = testMode;
                if (listener.OnInitializationComplete) listener.OnInitializationComplete();
            });
            return;
        case TestInitOutcome::Fail:
            // `initialized` is left as it was, so after a failed first start loads keep failing
            // with NotInitialized.
            VelmoPostUnlessReset([listener = std::move(listener)] {
                const auto error = VelmoInitializationError::InternalError;
                if (listener.OnInitializationFailed)
                    listener.OnInitializationFailed(error, Message(VelmoInitializationErrorName(error)));
            });
            return;
        case TestInitOutcome::Throw:
            throw std::runtime_error("test ads: the Velmo SDK threw during initialisation");
    }
}

bool VelmoSdk::isInitialized() {
    return Velmo().initialized;
}

bool VelmoSdk::testMode() {
    return Velmo().testMode;
}

void VelmoSdk::Load(const std::string& placementId, AdFormat format, VelmoLoadListener listener) {
    TestAds::RecordCall(kVelmoSdk, "load", format, placementId);
    std::optional<VelmoLoadError> error;
    // The first match wins: an empty placement before initialisation gives NotInitialized, not
    // InvalidArgument. The error is fixed now, even if initialisation completes before the
    // callback runs.
    if (!Velmo().initialized)
        error = VelmoLoadError::NotInitialized;
    else if (placementId.empty())
        error = VelmoLoadError::InvalidArgument;
    else if (!TestAds::LoadSucceeds(kVelmoSdk, format))
        error = VelmoLoadError::NoFill;
    VelmoPostUnlessReset([placementId, format, error, listener = std::move(listener)] {
        if (error) {
            // A failed load also discards an ad that an earlier load left for this placement, so a
            // following Show reports NotReady.
            Velmo().loaded.erase(placementId);
            if (listener.OnAdsFailedToLoad)
                listener.OnAdsFailedToLoad(placementId, *error, Message(VelmoLoadErrorName(*error)));
            return;
        }
        // Entered before the listener is told, so OnAdsAdLoaded can call Show directly.
        Velmo().loaded[placementId] = format;
        if (listener.OnAdsAdLoaded) listener.OnAdsAdLoaded(placementId);
    });
}

void VelmoSdk::Show(const std::string& placementId, VelmoShowListener listener) {
    auto it = Velmo().loaded.find(placementId);
    // The call record needs a format even when nothing is loaded; Interstitial fills in for it
    // then.
    const AdFormat format = it != Velmo().loaded.end() ? it->second : AdFormat::Interstitial;
    TestAds::RecordCall(kVelmoSdk, "show", format, placementId);
    auto fail = [placementId, listener](VelmoShowError error) {
        VelmoPostUnlessReset([placementId, listener, error] {
            if (listener.OnShowFailure)
                listener.OnShowFailure(placementId, error, Message(VelmoShowErrorName(error)));
        });
    };
    if (!Velmo().initialized) return fail(VelmoShowError::NotInitialized);
    if (it == Velmo().loaded.end()) return fail(VelmoShowError::NotReady);
    // `format` was copied above because the iterator is invalid from here on. The entry is gone
    // even if the display fails, so another show needs another load.
    Velmo().loaded.erase(it);  // an ad shows once

    // The completion state tells whether the player watched to the end (a reward) or skipped.
    auto rewarded = std::make_shared<bool>(false);
    FullScreenAd ad;
    ad.sdk = kVelmoSdk;
    ad.network = kVelmoSdk;
    ad.format = format;
    ad.unit = placementId;
    ad.onDisplayed = [placementId, listener] {
        if (listener.OnShowStart) listener.OnShowStart(placementId);
    };
    // Read before ShowFullScreen, so that it tells whether another ad was already on screen and
    // not this one.
    const auto failure =
        TestAds::fullScreenShowing() ? VelmoShowError::AlreadyShowing : VelmoShowError::VideoPlayerError;
    ad.onDisplayFailed = [placementId, listener, failure] {
        const auto error = failure;
        if (listener.OnShowFailure)
            listener.OnShowFailure(placementId, error, Message(VelmoShowErrorName(error)));
    };
    ad.onClicked = [placementId, listener] {
        if (listener.OnShowClick) listener.OnShowClick(placementId);
    };
    // The flag is shared by pointer with onHidden, since each closure would otherwise hold its own
    // bool. The first reward only sets it; with two rewards, the second reports Completed here and
    // onHidden reports Completed again, two in all.
    ad.onReward = [placementId, listener, rewarded] {
        // A second reward event of one show (the script's "reward-twice") reports a second completion.
        if (*rewarded && listener.OnShowComplete)
            listener.OnShowComplete(placementId, VelmoShowCompletionState::Completed);
        *rewarded = true;
    };
    ad.onHidden = [placementId, listener, format, rewarded] {
        // An interstitial counts as completed however it was closed. A rewarded ad closed without
        // a reward event gives Skipped, and with one it gives Completed.
        const bool completed = format == AdFormat::Interstitial || *rewarded;
        if (listener.OnShowComplete)
            listener.OnShowComplete(placementId, completed ? VelmoShowCompletionState::Completed
                                                           : VelmoShowCompletionState::Skipped);
    };
    TestAds::ShowFullScreen(std::move(ad));
}

void VelmoSdk::Reset() {
    // The generation has to outlive the wipe: from 4 it goes to 5, where a plain fresh state would
    // restart at 0 and could match an old callback. Loaded placements and test mode are cleared.
    const uint64_t generation = Velmo().generation + 1;
    Velmo() = VelmoState{};
    Velmo().generation = generation;
}
