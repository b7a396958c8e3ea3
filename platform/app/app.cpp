#include "app/app.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/app_paths.h"
#include "app/command_line.h"
#include "app/scenario_player.h"
#include "audio/audio_engine.h"
#include "core/engine.h"
#include "core/log.h"
#include "core/random.h"
#include "core/scene_file.h"
#include "core/scene_manager.h"
#include "render/screen.h"
#include "resources/resources.h"
#include "services/application.h"
#include "storage/player_prefs.h"

void RunFrame(float dt) {
    AudioEngine::Advance(dt);
    Engine::Instance().Frame(dt);
}

namespace {
bool StartServices(const AppOptions& o) {
    const AppPaths paths = FindAppPaths(o.assetsDir);
    Random::InitState(o.seed);
    Application::SetHeadless(o.headless);
    const std::string dataDir = o.dataDir ? *o.dataDir : PlayerPrefs::DefaultDataDir();
    if (!PlayerPrefs::Open(dataDir)) Debug::LogWarning("the game's progress will not be saved in this run");
    Resources::SetRoots({paths.assets + "/Resources", paths.generatedArt});
    AudioEngine::Init(o.headless ? AudioEngine::Mode::Null : AudioEngine::Mode::Mixer,
                      {paths.assets + "/Resources", paths.generatedSound});
    // Scenario coordinates and screenshots use the default window size.
    Screen::SetSize(540, 960);
    std::string error;
    if (!SceneFiles::Install(paths.assets + "/Scenes", error)) {
        Debug::LogError(error);
        return false;
    }
    return true;
}

int RunScript(const std::string& file) {
    ScenarioPlayer player(std::cout);
    if (file == "-") return player.Run(std::cin);
    std::ifstream in(file);
    if (!in) {
        std::cout << "{\"error\": \"cannot read the script " << file << "\", \"line\": 0}" << std::endl;
        return 2;
    }
    return player.Run(in);
}

// Plays the first scene (or the chosen one) for a while without a window.
int RunHeadless(const AppOptions& o) {
    const std::string scene = o.scene                                     ? *o.scene
                              : SceneManager::sceneCountInBuildSettings() ? SceneManager::buildList()[0]
                                                                          : std::string();
    std::string error;
    if (scene.empty() || !SceneManager::LoadNow(scene, error)) {
        std::fprintf(stderr, "bridal-duel: cannot start the scene \"%s\": %s\n", scene.c_str(),
                     error.c_str());
        return 1;
    }
    const int frames = static_cast<int>(std::lround((o.seconds ? *o.seconds : 5.0) * 60));
    for (int i = 0; i < frames && !Application::quitRequested(); ++i) RunFrame(1.0f / 60);
    std::printf("Played \"%s\" headless for %d frames.\n", scene.c_str(), frames);
    return 0;
}
}  // namespace

int RunApp(int argc, const char* const* argv) {
    AppOptions options;
    std::string error;
    if (!ParseCommandLine(argc, argv, options, error)) {
        std::fprintf(stderr, "bridal-duel: %s\n%s", error.c_str(), UsageText());
        return 2;
    }
    if (options.help) {
        std::fputs(UsageText(), stdout);
        return 0;
    }
    if (!StartServices(options)) return 1;
    int status = options.script ? RunScript(*options.script) : RunHeadless(options);
    Engine::Instance().Reset();
    AudioEngine::Shutdown();
    PlayerPrefs::Close();
    return status;
}
