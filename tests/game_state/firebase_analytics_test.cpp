// The event-analytics wrapper: events go to the SDK only once its dependency check has reported every
// dependency available.
#include "Script/FirebaseAnalytics.h"
#include "game_state_fixture.h"
#include "sdk/event_analytics.h"

namespace {
class FirebaseTest : public GameStateTest {
  protected:
    // The extra frame lets the component start, and with it the dependency check.
    void StartWrapper() {
        LoadScene("Splash", [] { Node("Firebase")->AddComponent<FirebaseAnalytics>(); });
        Frames(1);
    }
};
}  // namespace

TEST_F(FirebaseTest, EventsBeforeTheCheckCompletesAreDroppedLaterOnesSent) {
    // Must come before StartWrapper, because the check begins with the wrapper; in manual mode it
    // stays pending until the test completes it.
    EventAnalyticsSdk::Configure(EventAnalyticsSdk::Completion::Manual);
    StartWrapper();
    FirebaseAnalytics::LogEvent("indianmakeover_start", "indianmakeover_start", "started");
    FirebaseAnalytics::LogEvent("menu_shown");
    EXPECT_TRUE(EventAnalyticsSdk::TakeLoggedEvents().empty());
    EXPECT_FALSE(FirebaseAnalytics::isReady);

    ASSERT_TRUE(EventAnalyticsSdk::CompletePendingCheck());
    EXPECT_TRUE(FirebaseAnalytics::isReady);
    FirebaseAnalytics::LogEvent("indianmakeover_end", "indianmakeover_end", "completed");
    FirebaseAnalytics::LogEvent("menu_shown");
    // The two early events are missing here, so they were dropped and not queued. An event logged
    // by name alone carries two empty texts.
    EXPECT_EQ(EventAnalyticsSdk::TakeLoggedEvents(),
              (std::vector<AnalyticsEvent>{{"indianmakeover_end", "indianmakeover_end", "completed"},
                                           {"menu_shown", "", ""}}));
    EXPECT_TRUE(Log().empty());
}

TEST_F(FirebaseTest, HeadlessTheCheckCompletesAsTheSceneStarts) {
    // No completion mode is configured here, so the default applies, and the first event after the
    // start already goes through.
    StartWrapper();
    FirebaseAnalytics::LogEvent("leftrighstart", "leftrighstart", "started");
    EXPECT_EQ(EventAnalyticsSdk::TakeLoggedEvents(),
              (std::vector<AnalyticsEvent>{{"leftrighstart", "leftrighstart", "started"}}));
}

TEST_F(FirebaseTest, AFailedCheckIsLoggedAndEventsStayDropped) {
    EventAnalyticsSdk::Configure(EventAnalyticsSdk::Completion::Immediate,
                                 DependencyStatus::UnavailableMissing);
    StartWrapper();
    EXPECT_FALSE(FirebaseAnalytics::isReady);
    // The whole log is compared, so the failure must be reported once and with the name of the
    // status.
    EXPECT_EQ(Log(), std::vector<std::string>{
                         "error: Could not resolve all Firebase dependencies: UnavailableMissing"});
    // The check has ended, but without success, so the wrapper drops this event just as it does
    // before a check completes.
    FirebaseAnalytics::LogEvent("leftrighend", "leftrighend", "completed");
    EXPECT_TRUE(EventAnalyticsSdk::TakeLoggedEvents().empty());
}
