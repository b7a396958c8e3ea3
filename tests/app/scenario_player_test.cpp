// The scenario player in-process on a small fixture scene: commands, node paths and their errors.
#include <gtest/gtest.h>

#include <sstream>

#include "../storage/temp_dir.h"
#include "../support/file_size_limit.h"
#include "app/scenario_player.h"
#include "app/scenario_services.h"
#include "audio/audio_engine.h"
#include "core/engine.h"
#include "core/json.h"
#include "core/log.h"
#include "core/reflection.h"
#include "core/time.h"
#include "render/screen.h"
#include "resources/resources.h"
#include "scene/scene_file.h"
#include "sdk/test_ads.h"
#include "services/application.h"
#include "services/date_time.h"
#include "storage/player_prefs.h"
#include "ui/event_system.h"
#include "ui/input.h"

namespace {
// The game's own quit, as a button calls it.
class QuitButton : public Component {
  public:
    void QuitGame() { Application::Quit(); }
};
// The registered name is what lets a button in a scene file call the method, as the Quitting scene
// does.
BD_REGISTER_COMPONENT(QuitButton) {
    r.Method("QuitGame", &QuitButton::QuitGame);
}

// One entry for each line the player printed, and the status its Run returned: 0 for a script that
// ran or quit, 2 for one stopped by a failing line.
struct Result {
    std::vector<Json> lines;
    int status = 0;
};

class ScenarioPlayerTest : public ::testing::Test {
  protected:
    // Runs once for the whole suite; what a test changes in the engine, the input or the store is
    // reset in SetUp.
    static void SetUpTestSuite() {
        Resources::SetRoots({BD_GENERATED_ART});
        AudioEngine::Init(AudioEngine::Mode::Null, {BD_GENERATED_SOUND});
        std::string error;
        ASSERT_TRUE(SceneFiles::Install(std::string(BD_TEST_ASSETS) + "/Scenes", error)) << error;
        // The pixel positions in the tests rest on this size: 270 480 is the middle of the screen.
        Screen::SetSize(540, 960);
    }
    // The engine and the store are shared by the process, so each test starts them over, with the
    // store in a folder of its own. Log lines and played sounds are drained last, so the "log" and
    // "sounds" queries do not report what came before the test.
    void SetUp() override {
        Engine::Instance().Reset();
        Input::Reset();
        EventSystem::current()->Reset();
        ASSERT_TRUE(PlayerPrefs::Open(temp_.path().string()));
        Debug::SetEcho(false);
        Debug::TakeLines();
        AudioEngine::TakePlayedEffects();
    }
    // The store is closed after the engine's reset and before `temp_` is destroyed along with the
    // fixture.
    void TearDown() override {
        Debug::SetEcho(true);
        Engine::Instance().Reset();
        PlayerPrefs::Close();
    }
    // Each printed line has to be a JSON value by itself; one that is not makes Json::parse throw
    // and fails the test.
    static Result Run(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out;
        Result r;
        r.status = ScenarioPlayer(out).Run(in);
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);) r.lines.push_back(Json::parse(line));
        return r;
    }
    TempDir temp_;
};

TEST_F(ScenarioPlayerTest, SceneQueriesAndTheNodeLine) {
    const Result r = Run("scene Probe\nscene?\ntime?\nget /Star\nget /Canvas/Go\nget Group\n");
    ASSERT_EQ(r.status, 0);
    // Six commands but five lines: "scene" prints nothing when it succeeds.
    ASSERT_EQ(r.lines.size(), 5u);
    EXPECT_EQ(r.lines[0], Json::parse(R"({"scene": "Probe"})"));
    // Loading the scene has run one frame, so the clock stands at 1/60 s.
    EXPECT_EQ(r.lines[1]["frame"], 1);
    EXPECT_NEAR(r.lines[1]["time"].get<double>(), 1.0 / 60, 1e-6);
    const Json& star = r.lines[2];
    EXPECT_EQ(star["path"], "/Star");
    EXPECT_EQ(star["sprite"], "UI/Icons/Star");
    EXPECT_EQ(star["order"], 3);
    EXPECT_EQ(star["flipX"], true);
    EXPECT_EQ(star["pos"], Json::parse("[1.0, 2.0, 0.0]"));
    // A key that does not apply to the node is printed as null rather than left out.
    EXPECT_EQ(star["text"], nullptr);
    EXPECT_EQ(star["button"], nullptr);
    EXPECT_EQ(star["components"], Json::parse(R"(["Transform", "SpriteRenderer", "DOTweenAnimation"])"));
    const Json& go = r.lines[3];
    EXPECT_EQ(go["fill"], 0.5);
    EXPECT_EQ(go["button"]["interactable"], true);
    EXPECT_EQ(go["button"]["onClick"], Json::parse(R"(["DOTweenAnimation.DOPlay"])"));
    EXPECT_EQ(go["components"][0], "RectTransform");
    EXPECT_EQ(r.lines[4]["groupAlpha"], 0.25);
    EXPECT_EQ(r.lines[4]["children"], 2);
}

TEST_F(ScenarioPlayerTest, TapsTouchesAndDragsReachTheButton) {
    // Three ways to press Go, which lies at the middle of the screen. The drag moves by 0 0, so it
    // is released where it was pressed.
    for (const char* press : {"tap /Canvas/Go", "touch 270 480", "drag /Canvas/Go 0 0 0.1"}) {
        // Each press starts from a new scene, with Star back at x = 1; otherwise the move made by
        // the press before would hide one that did nothing.
        Engine::Instance().Reset();
        const Result r = Run(std::string("scene Probe\n") + press + "\nwait 1\nget /Star\n");
        ASSERT_EQ(r.status, 0) << press << " " << r.lines.back();
        // Go's click plays Star's tween, which lasts 1 s and takes it from x = 1 to x = 4; "wait
        // 1" lets it finish.
        EXPECT_EQ(r.lines.back()["localPos"], Json::parse("[4.0, 2.0, 0.0]")) << press;
    }
}

TEST_F(ScenarioPlayerTest, AFullScreenTestAdKeepsEveryPressFromTheGameUntilItCloses) {
    // Manual keeps the ad on screen until "ads close", however many frames the script runs.
    TestAds::SetState(AdFormat::Interstitial, TestAdState::Manual);
    FullScreenAd ad;
    ad.sdk = "Max";
    ad.network = "AppLovin";
    TestAds::ShowFullScreen(ad);
    const Result r =
        Run("scene Probe\ntap /Canvas/Go\ntouch 270 480\ndrag /Canvas/Go 0 0 0.1\n"
            "pointer down 270 480\npointer up\nwait 1\nget /Star\nads close\ntap /Canvas/Go\nwait 1\n"
            "get /Star\n");
    ASSERT_EQ(r.status, 0) << r.lines.back();
    // Only the blocked tap prints a line, naming why; the blocked touch, drag and pointer print
    // nothing. The other two lines are the two gets.
    ASSERT_EQ(r.lines.size(), 3u);
    EXPECT_EQ(r.lines[0],
              Json::parse(R"({"tap": "/Canvas/Go", "ignored": "a full-screen test ad is on screen"})"));
    // Star has not moved although a second has passed, so none of the four presses reached Go.
    EXPECT_EQ(r.lines[1]["localPos"], Json::parse("[1.0, 2.0, 0.0]"));
    EXPECT_EQ(r.lines[2]["localPos"], Json::parse("[4.0, 2.0, 0.0]"));
}

TEST_F(ScenarioPlayerTest, TapsThatNothingCanReceiveAreReported) {
    const Result r = Run("scene Probe\ntap /Canvas/Locked\ntap /Canvas/Hidden\ntap /Canvas/Group\n");
    // A tap that reaches nothing is reported but does not stop the script.
    ASSERT_EQ(r.status, 0);
    ASSERT_EQ(r.lines.size(), 3u);
    for (const Json& line : r.lines) EXPECT_TRUE(line["ignored"].is_string()) << line;
    EXPECT_EQ(r.lines[0]["tap"], "/Canvas/Locked");
}

TEST_F(ScenarioPlayerTest, PathFormsFindTheSameNodes) {
    // "#N" counts children from 0 and "Twin[1]" counts nodes of that name from 0, so "#2/#1" is
    // the second child of Canvas's third child, Group. Paths may also start below the root,
    // without a slash.
    const Result r =
        Run("scene Probe\nget /Canvas/#2/#1\nget Group/Twin[1]\nget Canvas/Group/#0\nget Hidden\n"
            "field DOTweenAnimation.duration\nfield Button.interactable\nget @Image[1]\nget @Text\n"
            "get /Canvas/#2/./#1/..\n");
    ASSERT_EQ(r.status, 0) << r.lines.back();
    EXPECT_EQ(r.lines[0]["name"], "Twin");
    EXPECT_EQ(r.lines[1]["name"], "Twin");
    EXPECT_EQ(r.lines[2]["name"], "Twin");
    EXPECT_EQ(r.lines[3]["activeSelf"], false);  // name lookups see inactive nodes too
    EXPECT_EQ(r.lines[4], Json::parse(R"({"field": "DOTweenAnimation.duration", "value": 1.0})"));
    EXPECT_EQ(r.lines[5]["value"], true);     // the first Button on an active object: Go's
    EXPECT_EQ(r.lines[6]["name"], "Locked");  // the second image in hierarchy order
    EXPECT_EQ(r.lines[7]["name"], "Label");
    EXPECT_EQ(r.lines[8]["name"], "Group");  // "." stays, ".." goes up, as in scene files
}

TEST_F(ScenarioPlayerTest, AFailingLineStopsTheRunWithItsNumber) {
    // `mentions` only has to occur somewhere in the error text. The frame limit is the same week
    // as for "wait": 604800 s × 60 = 36288000 frames.
    struct Case {
        const char* line;
        const char* mentions;
    } cases[] = {
        {"get Twin", "/Canvas/Group/Twin"},  // ambiguous: names the matches
        {"get /Canvas/#9", "#9"},
        {"get /Canvas/#x", "\"#x\" is not a child index"},
        {"get /Canvas/..", "\"Canvas\" is a root"},
        {"get /Nowhere", "Nowhere"},
        {"get Group/Twin[5]", "Twin[5]"},
        {"get @DOTweenAnimation.target", "does not refer to a node"},
        {"get @Image[2]", "there is no component \"Image\" number 2"},
        {"network maybe", "on or off"},
        {"clock set tomorrow", "clock set takes a date and time"},
        {"clock +-5", "0 or more"},
        {"clock +1e300", "past 12/31/9999 11:59:59 PM"},
        {"clock +1e20", "past 12/31/9999 11:59:59 PM"},
        {"field Nope.x", "Nope"},
        {"field Button.nope", "nope"},
        {"scene Missing", "Missing"},
        {"wait soon", "seconds"},
        {"wait inf", "seconds"},
        {"wait 40000000", "from 0 to 604800 (a week)"},
        {"wait 1e9", "from 0 to 604800 (a week)"},
        {"wait 1e300", "from 0 to 604800 (a week)"},
        {"frames 40000000", "from 0 to 36288000"},
        {"drag /Canvas/Go 1 1 1e30", "from 0 to 604800 (a week)"},
        {"frames -1", "frames"},
        {"frobnicate", "frobnicate"},
        {"screenshot /nonexistent-folder/x.png", "cannot write the screenshot /nonexistent-folder/x.png"},
        {"screenshot", "needs a file"},
        {"game LehengaName", "not available"},
        {"prefs get", "key"},
        {"pointer sideways", "pointer"},
        {"ads close", "no ad is on screen"},
        {"ads banner sometimes", "sometimes"},
        {"ads popup ready", "popup"},
        {"ads Facebook banner ready", "Facebook"},
        {"ads init Max maybe", "maybe"},
        {"ads", "ads takes"},
        {"bound DOPlay", "TYPE.METHOD"},
        {"hit? 270", "hit? X Y"},
        {"hit? here there", "hit? X Y"},
    };
    for (const Case& c : cases) {
        const Result r = Run(std::string("scene Probe\n# a comment\n\n") + c.line + "\nget /Star\n");
        EXPECT_EQ(r.status, 2) << c.line;
        ASSERT_EQ(r.lines.size(), 1u) << c.line;  // nothing after the failing line runs
        EXPECT_EQ(r.lines[0]["line"], 4) << c.line;
        EXPECT_NE(r.lines[0]["error"].get<std::string>().find(c.mentions), std::string::npos)
            << c.line << ": " << r.lines[0];
    }
}

// What is no script line fails at that line, after the lines before it have run.
TEST_F(ScenarioPlayerTest, ALineThatIsNotTextOrTooLongFails) {
    // One get runs before the bad line, which makes the bad line number 3 and its error the second
    // line printed. In the first case the explicit length 10 keeps the bytes after the NUL, which
    // a plain C string would lose. The second is 65537 '#' signs, a comment that can fail only for
    // its length.
    const std::string start = "scene Probe\nget /Star\n";
    struct Case {
        std::string line;
        const char* error;
    } cases[] = {
        {std::string("get /St\0ar", 10), "the script is not text (it holds a NUL byte)"},
        {std::string(64 * 1024 + 1, '#'), "the line is longer than 65536 bytes"},
    };
    for (const Case& c : cases) {
        const Result r = Run(start + c.line + "\nget /Star\n");
        EXPECT_EQ(r.status, 2);
        ASSERT_EQ(r.lines.size(), 2u);
        EXPECT_EQ(r.lines[0]["path"], "/Star");
        EXPECT_EQ(r.lines[1], Json({{"error", c.error}, {"line", 3}}));
    }
    // The longest line there may be, and a last line without its end, still run.
    const Result r = Run(start + std::string(64 * 1024, '#') + "\nget /Star");
    // 65536 bytes are still accepted, and the closing get is read although no newline follows it.
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.lines.size(), 2u);
}

// A full disk fails the line, and no partial picture is left where it was to go.
TEST_F(ScenarioPlayerTest, AScreenshotThatCannotBeWrittenFailsItsLine) {
    const std::string file = temp_ / "shot.png";
    Result r;
    {
        // The limit lasts for this block only; the same script has to succeed once it is lifted.
        FileSizeLimit full(4096);
        r = Run("scene Probe\nscreenshot " + file + "\nget /Star\n");
    }
    EXPECT_EQ(r.status, 2);
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_EQ(r.lines[0]["error"], "cannot write the screenshot " + file + ": File too large");
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(Run("scene Probe\nscreenshot " + file + "\n").status, 0);
    // The whole picture is larger than the 4096 bytes allowed above, which shows that the first
    // run did hit the limit.
    EXPECT_GT(std::filesystem::file_size(file), 4096u);
}

TEST_F(ScenarioPlayerTest, BoundListsEveryButtonOfAMethodWithItsState) {
    const Result r = Run("scene Probe\nbound DOTweenAnimation.DOPlay\nbound DOTweenAnimation.DOPause\n");
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_EQ(r.lines[0],
              Json::parse(R"({"bound": [{"path": "/Canvas/Go", "active": true, "enabled": true}]})"));
    // A method that no button calls gives an empty list, not an error.
    EXPECT_EQ(r.lines[1], Json::parse(R"({"bound": []})"));
}

TEST_F(ScenarioPlayerTest, HitReportsWhatAPressWouldReachThroughTheRealHitTest) {
    // Points are in screen pixels, with y growing downwards. A null `hit` means that the press
    // would reach nothing that takes it.
    struct Case {
        const char* point;
        Json hit;
    } cases[] = {
        {"110 280", "/Canvas/Under"},  // on its child image: the press goes up to the button
        {"80 280", "/Canvas/Under"},
        {"160 280", nullptr},  // the plain image over the button's right half
        {"420 280", "/Canvas/Viewport/Item"},
        {"420 220", nullptr},  // the item's part outside its mask
        {"270 768", "/Bead"},  // no UI there: the world collider
        {"20 900", nullptr},
    };
    std::string script = "scene Layout\n";
    for (const Case& c : cases) script += std::string("hit? ") + c.point + "\n";
    const Result r = Run(script);
    ASSERT_EQ(r.status, 0) << r.lines.back();
    // One line for each case; checked before the loop below uses the same index for both.
    ASSERT_EQ(r.lines.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(r.lines[i], (Json{{"hit", cases[i].hit}, {"ad", false}})) << cases[i].point;
}

TEST_F(ScenarioPlayerTest, HitSaysWhenATestAdTakesThePressInstead) {
    AdView banner;
    banner.loaded = banner.shown = true;
    // Drawn at 1.5 pixels a point the banner is 480 × 75, centred: (540 - 480) / 2 = 30 is its
    // left edge. So 10 930 below is beside it and 270 768 is above it.
    const int id = TestAds::CreateAdView(banner);  // 320 × 50 points at the bottom: y 885 to 960, x 30 to 510
    const Result r = Run("scene Layout\nhit? 270 930\nhit? 10 930\nhit? 270 768\n");
    ASSERT_EQ(r.status, 0) << r.lines.back();
    EXPECT_EQ(r.lines[0], Json::parse(R"({"hit": null, "ad": true})"));
    EXPECT_EQ(r.lines[1], Json::parse(R"({"hit": null, "ad": false})"));
    EXPECT_EQ(r.lines[2], Json::parse(R"({"hit": "/Bead", "ad": false})"));

    TestAds::SetState(AdFormat::Interstitial, TestAdState::Manual);
    FullScreenAd ad;
    ad.sdk = "Max";
    TestAds::ShowFullScreen(ad);
    const Result covered = Run("scene Layout\nhit? 270 768\n");
    // The same point gave /Bead under the banner alone; a full-screen ad takes the press
    // everywhere.
    EXPECT_EQ(covered.lines.at(0), Json::parse(R"({"hit": null, "ad": true})"));
    TestAds::Close(false);
    TestAds::DestroyAdView(id);
}

TEST_F(ScenarioPlayerTest, ButtonsListsTheActiveOnesWithTheirRectanglesClippedByMasksAndTheScreen) {
    const Result r =
        Run("scene Layout\nbuttons?\nget /Canvas/Viewport/Item\nget /Bead\nget /Canvas/Label\n"
            "get /Main Camera\n");
    ASSERT_EQ(r.status, 0) << r.lines.back();
    // The viewport's mask starts at y = 255, so Item, 205 to 305, keeps 50 of its 100 pixels. Edge
    // starts at x = 470 and is cut at the screen's 540, which leaves 70. Locked is listed although
    // it is not enabled.
    EXPECT_EQ(r.lines[0], Json::parse(R"({"buttons": [
        {"path": "/Canvas/Under", "enabled": true, "screenRect": [70, 255, 100, 50], "visibleRect": [70, 255, 100, 50]},
        {"path": "/Canvas/Viewport/Item", "enabled": true, "screenRect": [370, 205, 100, 100],
         "visibleRect": [370, 255, 100, 50]},
        {"path": "/Canvas/Edge", "enabled": true, "screenRect": [470, 555, 100, 50], "visibleRect": [470, 555, 70, 50]},
        {"path": "/Canvas/Locked", "enabled": false, "screenRect": [245, 455, 50, 50],
         "visibleRect": [245, 455, 50, 50]}]})"));
    EXPECT_EQ(r.lines[1]["screenRect"], Json::parse("[370, 205, 100, 100]"));
    // A sprite renderer's rectangle: its sprite's bounds through the camera, around the node.
    const Json& bead = r.lines[2]["screenRect"];
    // Stops here if the rectangle is null, before its elements are read.
    ASSERT_TRUE(bead.is_array()) << r.lines[2];
    EXPECT_GT(bead[2].get<double>(), 0);
    // The size depends on the sprite, so it only has to be positive; the centre has to be 270 768,
    // the point where the hit test finds the bead.
    EXPECT_NEAR(bead[0].get<double>() + bead[2].get<double>() / 2, 270, 1e-3);
    EXPECT_NEAR(bead[1].get<double>() + bead[3].get<double>() / 2, 768, 1e-3);
    // A text's colour, where there is neither a sprite renderer nor an image.
    EXPECT_EQ(r.lines[3]["color"], Json::parse("[1.0, 0.0, 0.0, 1.0]"));
    EXPECT_EQ(r.lines[4]["screenRect"], nullptr);
    EXPECT_EQ(r.lines[4]["color"], nullptr);
}

TEST_F(ScenarioPlayerTest, AdCommandsSetTheStandInsAndQueriesDrainTheirRecords) {
    // Recorded by hand, since the script loads no scene whose ads could make a call.
    TestAds::RecordCall("Max", "load", AdFormat::Rewarded, "unit");
    const Result r =
        Run("ads rewarded none\nads Velmo interstitial display-fail\nads init Admob throw\nads?\nads?\n"
            "reports\n");
    // "ads rewarded none" names no SDK and so applies to Admob too. The next command names Velmo,
    // and Admob's interstitial keeps its default, Ready.
    EXPECT_EQ(TestAds::State("Admob", AdFormat::Rewarded), TestAdState::None);
    EXPECT_EQ(TestAds::State("Velmo", AdFormat::Interstitial), TestAdState::DisplayFail);
    EXPECT_EQ(TestAds::State("Admob", AdFormat::Interstitial), TestAdState::Ready);
    EXPECT_EQ(TestAds::InitOutcome("Admob"), TestInitOutcome::Throw);
    ASSERT_EQ(r.lines.size(), 3u);
    EXPECT_EQ(r.lines[0]["ads"]["showing"], nullptr);
    EXPECT_EQ(r.lines[0]["ads"]["calls"],
              Json::parse(R"([{"sdk": "Max", "call": "load", "format": "rewarded", "unit": "unit"}])"));
    // The first "ads?" took the recorded call with it, so the second finds none.
    EXPECT_EQ(r.lines[1]["ads"]["calls"], Json::array());
    EXPECT_EQ(r.lines[2], Json::parse(R"({"reports": []})"));
}

TEST_F(ScenarioPlayerTest, PrefsCommandsChangeAndReadTheStore) {
    const Result r =
        Run("prefs set-int GemsTotal 150\nprefs get GemsTotal\nprefs set-text PlayerName Meera Rao\n"
            "prefs get PlayerName\nprefs delete GemsTotal\nprefs get GemsTotal\n");
    ASSERT_EQ(r.status, 0);
    // The set commands print nothing, and no scene has to be loaded to use the store.
    EXPECT_EQ(r.lines[0], Json::parse(R"({"key": "GemsTotal", "int": 150})"));
    // "set-text" takes the rest of the line as the value, spaces included.
    EXPECT_EQ(r.lines[1], Json::parse(R"({"key": "PlayerName", "text": "Meera Rao"})"));
    // A deleted key is reported as absent, which keeps it apart from one that holds 0.
    EXPECT_EQ(r.lines[2], Json::parse(R"({"key": "GemsTotal", "absent": true})"));
    EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), "Meera Rao");
}

TEST_F(ScenarioPlayerTest, QuitEndsTheRunAtOnceAndLogSoundsAndEventsDrain) {
    // "get /Nowhere" would fail with status 2 if it ran, so status 0 shows that nothing after
    // "quit" is carried out.
    const Result r = Run("scene Other\nlog\nsounds\nevents\nwait 0.5\ntime?\nquit\nget /Nowhere\n");
    EXPECT_EQ(r.status, 0);
    ASSERT_EQ(r.lines.size(), 4u);
    EXPECT_TRUE(r.lines[0]["log"].is_array());
    EXPECT_EQ(r.lines[1], Json::parse(R"({"sounds": []})"));
    EXPECT_EQ(r.lines[2], Json::parse(R"({"events": []})"));
    // One frame from loading the scene and 0.5 × 60 = 30 from the wait.
    EXPECT_EQ(r.lines[3]["frame"], 31);
}
TEST_F(ScenarioPlayerTest, TheGameQuittingEndsTheRunWithItsOwnLine) {
    const Result r = Run("scene Quitting\ntap /Canvas/Quit\nget /Nowhere\n");
    EXPECT_EQ(r.status, 0);
    // The tap's click calls Application::Quit; the run ends before the next line and prints why it
    // ended.
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_EQ(r.lines[0], Json::parse(R"({"quit": "game"})"));
    // The quit request does not carry over: the next run still answers its query.
    EXPECT_EQ(Run("scene Other\ntime?\n").lines.size(), 1u);  // the next run starts afresh
}

TEST_F(ScenarioPlayerTest, TheScriptsClockMovesWithTheFramesAndNetworkIsOnUntilSwitchedOff) {
    // The handlers are called directly, each with the rest of its line as text, so no player runs
    // and errors arrive as exceptions.
    ScenarioPlayer::CommandTable commands;
    AddServiceCommands(commands);
    StartScenarioServices();
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    commands["network"]("off");
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);

    commands["clock"]("set 12/23/2026 11:59:30 PM");
    EXPECT_EQ(DateTime::Now().ToString(), "12/23/2026 11:59:30 PM");
    // 60 × 30 frames are 30 s, which takes 11:59:30 PM just over into the next day.
    ScenarioPlayer::AdvanceFrames(60 * 30);
    EXPECT_EQ(DateTime::Now().ToString(), "12/24/2026 12:00:00 AM");
    // 86400 s is one day, added at once without running frames.
    commands["clock"]("+86400");
    EXPECT_EQ(DateTime::Now().ToString(), "12/25/2026 12:00:00 AM");

    // At the end of the range: a move past it is refused, the frames run on against it.
    commands["clock"]("set 12/31/9999 11:59:00 PM");
    commands["clock"]("+59");
    EXPECT_EQ(DateTime::Now().ToString(), "12/31/9999 11:59:59 PM");
    // The move is refused as a whole: the clock stays where it was instead of going as far as it
    // can.
    EXPECT_THROW(commands["clock"]("+1"), std::exception);
    EXPECT_EQ(DateTime::Now().ToString(), "12/31/9999 11:59:59 PM");
    // Two seconds of frames with less than one left: the clock stops at the largest value and
    // nothing is thrown, unlike the command.
    ScenarioPlayer::AdvanceFrames(120);
    EXPECT_EQ(DateTime::Now(), DateTime::MaxValue());
    // Undoes StartScenarioServices; the clock and the network state are read through static calls,
    // so later tests would see them too.
    RestoreScenarioServices();
}
}  // namespace
