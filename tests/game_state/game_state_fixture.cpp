/*
 * Brings the process-wide engine, store, sound, analytics and log state to a known start before a
 * test and clears up after it, so that one test's objects and log lines do not reach the next.
 * Scenes come in two ways: built in code by the callback given to LoadScene, or written as JSON
 * files by InstallScenes, which must run before LoadSceneFile can load them by name.
 */
#include "game_state_fixture.h"

#include <unistd.h>

#include <fstream>

#include "Script/FirebaseAnalytics.h"
#include "Script/Utility/GameManager.h"
#include "audio/audio_engine.h"
#include "core/engine.h"
#include "core/log.h"
#include "core/scene_manager.h"
#include "scene/scene_file.h"
#include "sdk/event_analytics.h"
#include "storage/player_prefs.h"

void GameStateTest::SetUp() {
    Engine::Instance().Reset();
    Debug::SetEcho(false);
    PlayerPrefs::DeleteAll();  // the first use says the store lives in memory
    // Drained after DeleteAll, so that the store's line does not reach tests that expect an empty
    // log.
    Debug::TakeLines();
    ASSERT_TRUE(AudioEngine::Init(AudioEngine::Mode::Null, {BD_SOUND_DIR}));
    GameManager::instance.reset();
    EventAnalyticsSdk::Reset();
    FirebaseAnalytics::isReady = false;
}

void GameStateTest::TearDown() {
    Engine::Instance().Reset();
    AudioEngine::Shutdown();
    EventAnalyticsSdk::Reset();
    Debug::TakeLines();
    Debug::SetEcho(true);
    // The path stays empty unless the test called InstallScenes.
    if (!scenesDir_.empty()) std::filesystem::remove_all(scenesDir_);
}

void GameStateTest::LoadScene(const std::string& name, const std::function<void()>& build) {
    std::string error;
    ASSERT_TRUE(Engine::Instance().ReplaceScene(
        name, -1,
        [&](std::string&) {
            build();
            return true;
        },
        error))
        << error;
}

void GameStateTest::Frames(int n) {
    for (int i = 0; i < n; ++i) {
        AudioEngine::Advance(1.0f / 60);
        Engine::Instance().Frame(1.0f / 60);
    }
}

GameObject* GameStateTest::Node(const std::string& name, GameObject* parent) {
    return GameObject::Create(name, parent ? parent->transform() : nullptr);
}

std::vector<std::string> GameStateTest::Log() {
    return Debug::TakeLines();
}

int GameStateTest::CountLogged(const std::vector<std::string>& lines, const std::string& part) {
    int n = 0;
    // A comparison adds 0 or 1, so a line holding the part twice still counts once.
    for (const std::string& line : lines) n += line.find(part) != std::string::npos;
    return n;
}

void GameStateTest::InstallScenes(const std::vector<std::pair<std::string, std::string>>& scenes) {
    // The process id keeps test programs running side by side out of each other's folder.
    scenesDir_ = std::filesystem::temp_directory_path() / ("bd_game_state_" + std::to_string(getpid()));
    std::filesystem::remove_all(scenesDir_);
    std::filesystem::create_directories(scenesDir_);
    std::filesystem::copy(BD_PREFABS_DIR, scenesDir_ / "Prefabs", std::filesystem::copy_options::recursive);
    std::string list;
    for (const auto& [name, text] : scenes) {
        std::ofstream(scenesDir_ / (name + ".scene.json")) << text;
        // The names MainMenu and SelectionScene give "MainMenu", "SelectionScene": the comma goes
        // before every name but the first.
        list += (list.empty() ? "\"" : ", \"") + name + "\"";
    }
    std::ofstream(scenesDir_ / "build.json") << "{\"scenes\": [" << list << "]}";
    std::string error;
    ASSERT_TRUE(SceneFiles::Install(scenesDir_.string(), error)) << error;
}

void GameStateTest::LoadSceneFile(const std::string& name) {
    std::string error;
    ASSERT_TRUE(SceneManager::LoadNow(name, error)) << error;
}
