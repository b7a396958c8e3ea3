#pragma once
// The test-ad machinery every ad SDK stand-in is built on ("Max" for the mediation SDK, "Admob" and
// "Velmo" for the two ad networks):
//   - a script per SDK and format that says what loads and shows do (the scenario player's `ads`);
//   - the queue of SDK events: an SDK posts its callbacks here and they run on the main thread in step 6
//     of a later frame, never inside the call that caused them;
//   - the ad on screen: one full-screen test ad at a time (interstitial, rewarded, app-open) and any
//     number of ad views (banners, MRECs), drawn over the game in the window and in screenshots;
//   - the record of SDK calls (loads, shows, ad-view operations, initialisations) for `ads?`.
//
// How a shown full-screen ad ends: with auto-close set (headless runs, tests; 1 s by default) a `Ready`
// ad completes by itself after that much frame time (a rewarded ad grants its reward first) and a
// `CloseEarly` ad is closed before any reward; without it (the window) the player closes it: an
// interstitial or app-open ad offers its close button after 2 s, a rewarded ad counts down 5 s, grants
// its reward and then offers the close button, and a skip closes it early without a reward. A `Manual`
// ad waits for Close in either case.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/enum_names.h"

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen, Mrec };

// What loads and shows of one format do.
enum class TestAdState {
    Ready,        // loads succeed; a shown ad completes (auto-close) or waits for the player
    None,         // every load fails with the SDK's no-fill error
    DisplayFail,  // loads succeed, the show fails
    CloseEarly,   // the ad shows and is closed before any reward
    Manual,       // loads succeed; a shown ad stays until Close
    RewardTwice,  // as Ready, and a rewarded ad delivers its reward event twice
};

// How an SDK's initialisation ends.
enum class TestInitOutcome { Complete, Fail, Throw };

// Names as the scenario player spells them: "banner", "interstitial", "rewarded", "appopen", "mrec";
// "ready", "none", "display-fail", "close-early", "manual", "reward-twice"; "complete", "fail", "throw".
std::string_view AdFormatName(AdFormat format);
std::optional<AdFormat> AdFormatFromName(std::string_view name);
std::string_view TestAdStateName(TestAdState state);
std::optional<TestAdState> TestAdStateFromName(std::string_view name);
std::string_view TestInitOutcomeName(TestInitOutcome outcome);
std::optional<TestInitOutcome> TestInitOutcomeFromName(std::string_view name);

// Where an ad view sits on the screen.
enum class AdViewPosition {
    TopLeft,
    TopCenter,
    TopRight,
    CenterLeft,
    Centered,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};
template <>
struct EnumNames<AdViewPosition> {
    static constexpr const char* kind =
        "ad view position: \"TopLeft\", \"TopCenter\", \"TopRight\", \"CenterLeft\", \"Centered\", "
        "\"CenterRight\", \"BottomLeft\", \"BottomCenter\" or \"BottomRight\"";
    static constexpr EnumItem<AdViewPosition> items[] = {
        {AdViewPosition::TopLeft, "TopLeft"},         {AdViewPosition::TopCenter, "TopCenter"},
        {AdViewPosition::TopRight, "TopRight"},       {AdViewPosition::CenterLeft, "CenterLeft"},
        {AdViewPosition::Centered, "Centered"},       {AdViewPosition::CenterRight, "CenterRight"},
        {AdViewPosition::BottomLeft, "BottomLeft"},   {AdViewPosition::BottomCenter, "BottomCenter"},
        {AdViewPosition::BottomRight, "BottomRight"},
    };
};
// "TopLeft", "TopCenter", ..., "BottomRight".
std::string_view AdViewPositionName(AdViewPosition position);

// The size of an ad view in screen points (a banner 320x50, a large banner 320x100, an adaptive banner
// the full screen width, a medium rectangle 300x250).
enum class AdViewSize { Banner, LargeBanner, AdaptiveBanner, MediumRectangle };

// One call made to an SDK, as `ads?` prints it.
struct SdkCall {
    std::string sdk;
    std::string call;
    std::string format;  // AdFormatName, or empty for calls that are not about one format
    std::string unit;
    friend bool operator==(const SdkCall&, const SdkCall&) = default;
};

// A full-screen ad handed to ShowFullScreen. Every callback is optional and is posted to a later frame.
struct FullScreenAd {
    std::string sdk;      // the SDK that shows it: "Max", "Admob", "Velmo"
    std::string network;  // the network that serves it (shown on the card)
    AdFormat format = AdFormat::Interstitial;
    std::string unit;
    std::function<void()> onDisplayed;
    std::function<void()> onDisplayFailed;
    std::function<void()> onClicked;
    std::function<void()> onReward;
    std::function<void()> onHidden;  // after the ad left the screen (closed, finished or skipped)
};

// A full-screen ad on screen now.
struct ShowingAd {
    std::string sdk;
    std::string network;
    AdFormat format = AdFormat::Interstitial;
    std::string unit;
    double elapsed = 0;         // seconds on screen
    bool rewarded = false;      // its reward has been granted
    bool playerDriven = false;  // the player closes it (no auto-close)
    bool closeOffered = false;  // player-driven: its close button shows
    double countdown = 0;       // player-driven rewarded ad: seconds left before the reward
};

// A banner or MREC created through an SDK.
struct AdView {
    int id = 0;
    std::string sdk;
    std::string network;
    AdFormat format = AdFormat::Banner;
    std::string unit;
    AdViewPosition position = AdViewPosition::BottomCenter;
    AdViewSize size = AdViewSize::Banner;
    bool loaded = false;  // only a loaded view that is shown appears on screen
    bool shown = false;
    unsigned backgroundRgba = 0;      // 0: the test ad's own colours
    std::function<void()> onClicked;  // posted when the player clicks the view
};

class TestAds {
  public:
    static constexpr double kCloseButtonAfter = 2.0;   // interstitial and app-open, player-driven
    static constexpr double kRewardedCountdown = 5.0;  // rewarded, player-driven

    // Script. SetState without an SDK sets every SDK (also those that have their own setting).
    static void SetState(AdFormat format, TestAdState state);
    static void SetState(std::string_view sdk, AdFormat format, TestAdState state);
    static TestAdState State(std::string_view sdk, AdFormat format);
    // Loads under the script succeed unless the state is None.
    static bool LoadSucceeds(std::string_view sdk, AdFormat format);
    static void SetInitOutcome(std::string_view sdk, TestInitOutcome outcome);
    static TestInitOutcome InitOutcome(std::string_view sdk);

    // Events: `event` runs in step 6 of a later frame than the current one, in posting order.
    static void Post(std::function<void()> event);
    // The engine's step: runs the due events, then moves the ad on screen on by the frame's time.
    static void Pump();
    static size_t pendingEvents();

    // Full-screen ads. A show while another full-screen ad is on screen fails to display.
    static void ShowFullScreen(FullScreenAd ad);
    static std::optional<ShowingAd> Showing();
    static bool fullScreenShowing();
    // Closes the ad on screen: `finish` grants the reward of a rewarded ad first. False when none shows.
    static bool Close(bool finish);
    // Grants the reward of the rewarded ad on screen and leaves it there until Close. False when no
    // rewarded ad shows.
    static bool Reward();
    // The player clicked the ad's card (its clicked event).
    static bool Click();
    // Seconds after which an ad completes by itself; nullopt leaves it to the player.
    static void SetAutoClose(std::optional<double> seconds);
    // Told when a full-screen ad comes on screen (true) and leaves it (false): the game's sound pauses.
    static void SetFullScreenListener(std::function<void(bool showing)> listener);

    // Ad views.
    static int CreateAdView(AdView view);  // returns the view's id (never 0)
    static AdView* FindAdView(int id);
    static void DestroyAdView(int id);
    // The player clicked a view (its onClicked is posted). False when no such view is on screen.
    static bool ClickAdView(int id);
    static std::vector<AdView> AdViews();

    // The record of SDK calls since the last TakeCalls.
    static void RecordCall(std::string sdk, std::string call, std::string format, std::string unit);
    static void RecordCall(std::string_view sdk, std::string_view call, AdFormat format,
                           std::string_view unit);
    static std::vector<SdkCall> TakeCalls();

    // Back to the defaults (every state Ready, every init Complete, auto-close 1 s): drops events, the
    // ad on screen, ad views and the record. Also run by Engine::Reset.
    static void Reset();
};
