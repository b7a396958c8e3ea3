// The loading overlay: where each destination key leads and after how long, what an unknown key does,
// and one transition at a time.
#include "MiniLoading.h"
#include "Script/Utility/GameManager.h"
#include "Scripts/PrefsKeys.h"
#include "core/scene_manager.h"
#include "game_state_fixture.h"

namespace {
// The scene controller that starts the overlay's routine on itself.
class Caller : public Component {};

constexpr const char* kEmptyScene = R"({ "nodes": [] })";
constexpr float kFrame = 1.0f / 60;

class LoadingOverlayTest : public GameStateTest {
  protected:
    void SetUp() override {
        GameStateTest::SetUp();
        InstallScenes({{"MainMenu", kEmptyScene},
                       {"SelectionScene", kEmptyScene},
                       {"GamePlay", kEmptyScene},
                       {"LeftRight", kEmptyScene}});
        LoadScene("Origin", [this] {
            Node("Overlay")->AddComponent<MiniLoading>();
            caller = Node("Controller")->AddComponent<Caller>();
        });
    }

    void StartOverlay(const GameManager::Name& key) {
        GameManager::Instance()->sceneName = key;
        caller->StartCoroutine(MiniLoading::instance->FadeIN_Loading());
    }

    // Seconds until the running scene changes (at most 10).
    static float SecondsToLoad() {
        for (int frame = 1; frame <= 600; ++frame) {
            Frames(1);
            if (SceneManager::GetActiveScene().name != "Origin") return static_cast<float>(frame) * kFrame;
        }
        return 0;
    }

    Ref<Caller> caller;
};

struct Destination {
    GameManager::Name key;
    const char* scene;
    float seconds;  // from the start of the routine to the load
    bool logged;    // an error names the key
};

class DestinationTest : public LoadingOverlayTest, public ::testing::WithParamInterface<Destination> {};

TEST_P(DestinationTest, LoadsItsSceneAfterTheBarAndItsDelay) {
    const Destination& d = GetParam();
    StartOverlay(d.key);
    // 0.05 s, the 6 s bar, the destination's delay; the load happens at the start of the next frame.
    EXPECT_NEAR(SecondsToLoad(), d.seconds + kFrame, kFrame / 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, d.scene);
    EXPECT_EQ(Logged(Log(), "is not a destination of the loading overlay"), d.logged);
}

INSTANTIATE_TEST_SUITE_P(Keys, DestinationTest,
                         ::testing::Values(Destination{"MainMenu", "MainMenu", 6.25f, false},
                                           Destination{"ModeSelection", "SelectionScene", 6.05f, false},
                                           Destination{"LeftRight", "LeftRight", 6.25f, false},
                                           Destination{"GamePlay", "GamePlay", 6.25f, false},
                                           Destination{"SelectionScene", "MainMenu", 6.25f, true},
                                           Destination{std::nullopt, "MainMenu", 6.25f, true}));

TEST_F(LoadingOverlayTest, ASecondStartWhileOneRunsCountsNoSecondTransition) {
    StartOverlay("GamePlay");
    Frames(30);
    StartOverlay("GamePlay");
    EXPECT_TRUE(Logged(Log(), "a transition is already under way"));
    SecondsToLoad();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "GamePlay");
    EXPECT_EQ(PrefsKeys::ad_variable.Get(), 1);
}

TEST_F(LoadingOverlayTest, TheOverlayEndsWithTheSceneOfItsCaller) {
    StartOverlay("GamePlay");
    Frames(30);
    LoadScene("Other", [] { Node("Nothing"); });
    Frames(400);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Other");
    EXPECT_EQ(PrefsKeys::ad_variable.Get(), 0);
    EXPECT_EQ(MiniLoading::instance, nullptr);
}
}  // namespace
