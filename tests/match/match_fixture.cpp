/*
 * Gives each match test its own headless run: SetUp prepares the store, sound, art, screen size
 * and random seed before any scene exists, LoadGamePlay then starts the play scene and fills in
 * the scene pointer, and Frames moves it on.
 */
#include "match_fixture.h"

#include <unistd.h>

#include "Script/Utility/GameManager.h"
#include "app/app.h"
#include "app/app_paths.h"
#include "audio/audio_engine.h"
#include "core/engine.h"
#include "core/log.h"
#include "core/random.h"
#include "core/scene_manager.h"
#include "render/screen.h"
#include "resources/resources.h"
#include "scene/scene_file.h"
#include "services/application.h"
#include "storage/player_prefs.h"

namespace {
const AppPaths& Paths() {
    // Looked up on first use and kept for the rest of the process.
    static const AppPaths paths = FindAppPaths(std::nullopt);
    return paths;
}
}  // namespace

void MatchTest::SetUp() {
    Debug::SetEcho(false);
    Application::SetHeadless(true);
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Process id and test name together keep tests running at the same time from sharing a store.
    data_ = std::filesystem::temp_directory_path() /
            ("bd_match_" + std::to_string(getpid()) + "_" + test->name());
    std::filesystem::remove_all(data_);
    PlayerPrefs::Open(data_.string());
    AudioEngine::Init(AudioEngine::Mode::Null, {Paths().assets + "/Resources", Paths().generatedSound});
    Resources::SetRoots({Paths().assets + "/Resources", Paths().generatedArt});
    Screen::SetSize(540, 960);
    GameManager::instance.reset();
    Random::InitState(1);
}

void MatchTest::TearDown() {
    Engine::Instance().Reset();
    GameManager::instance.reset();
    Debug::TakeLines();
    // The store is closed before its folder is deleted.
    PlayerPrefs::Close();
    std::filesystem::remove_all(data_);
}

void MatchTest::LoadGamePlay() {
    std::string error;
    ASSERT_TRUE(SceneFiles::Install(Paths().assets + "/Scenes", error)) << error;
    ASSERT_TRUE(SceneManager::LoadNow("GamePlay", error)) << error;
    Frames(1);
    scene = DressUp_Scene::instance;
    ASSERT_NE(scene, nullptr) << "the play scene did not start";
}

void MatchTest::Frames(int n) {
    // Game time moves in fixed steps whatever the real time taken: Frames(30) is half a second.
    for (int i = 0; i < n; ++i) RunFrame(1.0f / 60);
}

std::vector<std::string> MatchTest::Log() {
    return Debug::TakeLines();
}
