/*
 * Plays scripted test ads from one process-wide Machinery that has no lock, so its callers must
 * share a thread. ShowFullScreen puts an ad on screen with the state its script gives at that
 * moment; rewards, closing and clicks then queue the ad's callbacks through Post. Pump, hooked
 * into the engine, runs the callbacks of earlier frames and then advances the ad by the frame's
 * time. The full-screen listener bypasses that queue and is called directly.
 */
#include "sdk/test_ads.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <utility>

#include "core/engine.h"
#include "core/time.h"

namespace {
constexpr size_t kFormats = 5;
constexpr double kDefaultAutoClose = 1.0;

struct PostedEvent {
    int frame = 0;  // the frame it was posted in; it runs in a later one
    std::function<void()> run;
};

struct Screen {
    FullScreenAd ad;
    TestAdState state = TestAdState::Ready;
    double elapsed = 0;
    bool rewarded = false;
};

struct Machinery {
    // Value-initialised to the enumerator with value 0, so Ready must stay first in TestAdState
    // for it to be the default.
    std::array<TestAdState, kFormats> states{};
    std::map<std::string, std::array<std::optional<TestAdState>, kFormats>, std::less<>> sdkStates;
    std::map<std::string, TestInitOutcome, std::less<>> inits;
    std::deque<PostedEvent> events;
    std::optional<Screen> screen;
    std::optional<double> autoClose = kDefaultAutoClose;
    std::function<void(bool)> listener;
    std::vector<AdView> views;
    int nextViewId = 1;
    std::vector<SdkCall> calls;
};

Machinery& M() {
    static Machinery machinery;
    return machinery;
}

[[maybe_unused]] const bool kTestAdsInstalled = [] {
    Engine::Instance().SetHook(Engine::Hook::SdkEvents, [] { TestAds::Pump(); });
    Engine::Instance().AddResetHook([] { TestAds::Reset(); });
    return true;
}();

size_t Index(AdFormat format) {
    return static_cast<size_t>(format);
}

// Queues a copy, so the ad may be gone by the time the event runs. Empty callbacks are left out
// because calling one would throw in Pump.
void PostIf(const std::function<void()>& callback) {
    if (callback) TestAds::Post(callback);
}

bool RewardedFormat(const Screen& s) {
    return s.ad.format == AdFormat::Rewarded;
}

// Grants at most once per ad, whether the timer, Reward or Close gets here first. RewardTwice
// queues the callback twice within that one grant.
void GrantReward(Screen& s) {
    if (s.rewarded || !RewardedFormat(s)) return;
    s.rewarded = true;
    PostIf(s.ad.onReward);
    if (s.state == TestAdState::RewardTwice) PostIf(s.ad.onReward);
}

void LeaveScreen() {
    Machinery& m = M();
    if (!m.screen) return;
    // Taken out before the reset destroys the ad. The screen is already empty when the listener is
    // told, and a reward granted earlier is ahead of onHidden in the queue.
    const std::function<void()> hidden = std::move(m.screen->ad.onHidden);
    m.screen.reset();
    PostIf(hidden);
    if (m.listener) m.listener(false);
}

// Moves the ad on screen on by `dt` and ends it when its script says so.
void Advance(double dt) {
    Machinery& m = M();
    if (!m.screen) return;
    Screen& s = *m.screen;
    s.elapsed += dt;
    if (s.state == TestAdState::Manual) return;
    // This state ends by itself even with auto-close off, then after the default 1 s, and skips
    // the reward.
    if (s.state == TestAdState::CloseEarly) {
        if (s.elapsed >= m.autoClose.value_or(kDefaultAutoClose)) LeaveScreen();
        return;
    }
    if (m.autoClose) {
        // With auto-close at 1 s and frames of 0.4 s, elapsed reads 0.4, 0.8 and then 1.2, so the
        // ad ends on the third frame.
        if (s.elapsed < *m.autoClose) return;
        GrantReward(s);
        // Must come last: s refers into the screen that this call empties.
        LeaveScreen();
        return;
    }
    // With auto-close off the ad stays up after its reward until Close is called.
    if (RewardedFormat(s) && s.elapsed >= TestAds::kRewardedCountdown) GrantReward(s);
}

constexpr EnumItem<AdFormat> kFormatNames[] = {{AdFormat::Banner, "banner"},
                                               {AdFormat::Interstitial, "interstitial"},
                                               {AdFormat::Rewarded, "rewarded"},
                                               {AdFormat::AppOpen, "appopen"},
                                               {AdFormat::Mrec, "mrec"}};
constexpr EnumItem<TestAdState> kStateNames[] = {{TestAdState::Ready, "ready"},
                                                 {TestAdState::None, "none"},
                                                 {TestAdState::DisplayFail, "display-fail"},
                                                 {TestAdState::CloseEarly, "close-early"},
                                                 {TestAdState::Manual, "manual"},
                                                 {TestAdState::RewardTwice, "reward-twice"}};
constexpr EnumItem<TestInitOutcome> kInitNames[] = {{TestInitOutcome::Complete, "complete"},
                                                    {TestInitOutcome::Fail, "fail"},
                                                    {TestInitOutcome::Throw, "throw"}};
}  // namespace

std::string_view AdFormatName(AdFormat format) {
    return NameIn(kFormatNames, format);
}
std::optional<AdFormat> AdFormatFromName(std::string_view name) {
    return ValueIn(kFormatNames, name);
}
std::string_view TestAdStateName(TestAdState state) {
    return NameIn(kStateNames, state);
}
std::optional<TestAdState> TestAdStateFromName(std::string_view name) {
    return ValueIn(kStateNames, name);
}
std::string_view TestInitOutcomeName(TestInitOutcome outcome) {
    return NameIn(kInitNames, outcome);
}
std::optional<TestInitOutcome> TestInitOutcomeFromName(std::string_view name) {
    return ValueIn(kInitNames, name);
}
std::string_view AdViewPositionName(AdViewPosition position) {
    return NameIn(EnumNames<AdViewPosition>::items, position);
}

void TestAds::SetState(AdFormat format, TestAdState state) {
    Machinery& m = M();
    m.states[Index(format)] = state;
    // Drops each SDK's own setting for this format, which would otherwise hide the new common one;
    // their other formats keep theirs.
    for (auto& [sdk, states] : m.sdkStates) states[Index(format)].reset();
}

void TestAds::SetState(std::string_view sdk, AdFormat format, TestAdState state) {
    Machinery& m = M();
    auto it = m.sdkStates.find(sdk);
    if (it == m.sdkStates.end()) it = m.sdkStates.emplace(std::string(sdk), decltype(it->second){}).first;
    it->second[Index(format)] = state;
}

// An SDK's own setting wins over the common one, format by format: after setting None for "Max"
// and Rewarded alone, "Max" Rewarded gives None while "Max" Banner still gives the common state.
TestAdState TestAds::State(std::string_view sdk, AdFormat format) {
    const Machinery& m = M();
    if (auto it = m.sdkStates.find(sdk); it != m.sdkStates.end() && it->second[Index(format)]) {
        return *it->second[Index(format)];
    }
    return m.states[Index(format)];
}

bool TestAds::LoadSucceeds(std::string_view sdk, AdFormat format) {
    return State(sdk, format) != TestAdState::None;
}

void TestAds::SetInitOutcome(std::string_view sdk, TestInitOutcome outcome) {
    M().inits.insert_or_assign(std::string(sdk), outcome);
}

TestInitOutcome TestAds::InitOutcome(std::string_view sdk) {
    const Machinery& m = M();
    auto it = m.inits.find(sdk);
    return it == m.inits.end() ? TestInitOutcome::Complete : it->second;
}

void TestAds::Post(std::function<void()> event) {
    M().events.push_back({Time::frameCount, std::move(event)});
}

void TestAds::Pump() {
    Machinery& m = M();
    const int frame = Time::frameCount;
    // Stops at the first event of the current frame: one posted in frame 10 runs in frame 11, and
    // what it posts there waits for frame 12. This also keeps callbacks that post each other from
    // looping here forever.
    while (!m.events.empty() && m.events.front().frame < frame) {
        // Moved out and popped before the call, because the event may post more or call Reset,
        // which replaces the queue.
        std::function<void()> run = std::move(m.events.front().run);
        m.events.pop_front();
        run();
    }
    // Comes after the events, so an ad shown by one of them already counts this frame's time.
    Advance(static_cast<double>(Time::deltaTime));
}

size_t TestAds::pendingEvents() {
    return M().events.size();
}

void TestAds::ShowFullScreen(FullScreenAd ad) {
    Machinery& m = M();
    const TestAdState state = State(ad.sdk, ad.format);
    if (state == TestAdState::DisplayFail || m.screen) {
        PostIf(ad.onDisplayFailed);
        return;
    }
    // Queued before the ad is moved into the screen, which would leave this callback unusable.
    PostIf(ad.onDisplayed);
    m.screen = Screen{std::move(ad), state};
    if (m.listener) m.listener(true);
}

std::optional<ShowingAd> TestAds::Showing() {
    const Machinery& m = M();
    if (!m.screen) return std::nullopt;
    const Screen& s = *m.screen;
    ShowingAd out{s.ad.sdk, s.ad.network, s.ad.format, s.ad.unit, s.elapsed, s.rewarded};
    out.playerDriven = !m.autoClose;
    if (out.playerDriven) {
        if (RewardedFormat(s)) {
            // At 3.2 s this gives 1.8, and it stays at 0 after 5 s. The close button follows the
            // reward itself, so an early Reward call offers it while the countdown still runs.
            out.countdown = std::max(0.0, kRewardedCountdown - s.elapsed);
            out.closeOffered = s.rewarded;
        } else {
            out.closeOffered = s.elapsed >= kCloseButtonAfter;
        }
    }
    return out;
}

bool TestAds::fullScreenShowing() {
    return M().screen.has_value();
}

bool TestAds::Close(bool finish) {
    Machinery& m = M();
    if (!m.screen) return false;
    if (finish) GrantReward(*m.screen);
    LeaveScreen();
    return true;
}

// Also returns true when the reward was granted before; nothing more is queued then.
bool TestAds::Reward() {
    Machinery& m = M();
    if (!m.screen || !RewardedFormat(*m.screen)) return false;
    GrantReward(*m.screen);
    return true;
}

bool TestAds::Click() {
    Machinery& m = M();
    if (!m.screen) return false;
    PostIf(m.screen->ad.onClicked);
    return true;
}

void TestAds::SetAutoClose(std::optional<double> seconds) {
    M().autoClose = seconds;
}

void TestAds::SetFullScreenListener(std::function<void(bool)> listener) {
    M().listener = std::move(listener);
}

int TestAds::CreateAdView(AdView view) {
    Machinery& m = M();
    // Replaces whatever id the caller filled in. Ids count up from 1 and are not reused until
    // Reset.
    view.id = m.nextViewId++;
    m.views.push_back(std::move(view));
    return m.views.back().id;
}

// The pointer leads into the views vector, so creating or destroying a view, or Reset, can
// invalidate it; keep the id instead.
AdView* TestAds::FindAdView(int id) {
    for (AdView& v : M().views) {
        if (v.id == id) return &v;
    }
    return nullptr;
}

void TestAds::DestroyAdView(int id) {
    std::erase_if(M().views, [id](const AdView& v) { return v.id == id; });
}

bool TestAds::ClickAdView(int id) {
    const AdView* view = FindAdView(id);
    if (!view || !view->loaded || !view->shown) return false;
    PostIf(view->onClicked);
    return true;
}

std::vector<AdView> TestAds::AdViews() {
    return M().views;
}

void TestAds::RecordCall(std::string sdk, std::string call, std::string format, std::string unit) {
    M().calls.push_back({std::move(sdk), std::move(call), std::move(format), std::move(unit)});
}

void TestAds::RecordCall(std::string_view sdk, std::string_view call, AdFormat format,
                         std::string_view unit) {
    RecordCall(std::string(sdk), std::string(call), std::string(AdFormatName(format)), std::string(unit));
}

std::vector<SdkCall> TestAds::TakeCalls() {
    return std::exchange(M().calls, {});
}

void TestAds::Reset() {
    Machinery& m = M();
    const bool wasShowing = m.screen.has_value();
    // The listener outlives the reset: it is set aside before the state is replaced and put back
    // at the end. It hears false if an ad was showing, but that ad's onHidden is not posted. A
    // listener installed during that call is overwritten by the old one.
    std::function<void(bool)> listener = std::move(m.listener);
    m = Machinery{};
    if (wasShowing && listener) listener(false);
    m.listener = std::move(listener);
}
