#include "app/app.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

#include "app/app_paths.h"
#include "app/command_line.h"
#include "app/json_line.h"
#include "app/play_length.h"
#include "app/scenario_player.h"
#include "app/window_driver.h"
#include "audio/audio_engine.h"
#include "core/engine.h"
#include "core/log.h"
#include "core/random.h"
#include "core/scene_file.h"
#include "core/scene_manager.h"
#include "core/time.h"
#include "render/screen.h"
#include "render/screenshot.h"
#include "resources/resources.h"
#include "sdk/test_ads.h"
#include "services/ad_server_setting.h"
#include "services/application.h"
#include "storage/player_prefs.h"

void RunFrame(float dt) {
    AudioEngine::Advance(dt);
    Engine::Instance().Frame(dt);
}

namespace {
// The storyboard of a run without a display.
constexpr double kFallbackShotEvery = 0.5;
constexpr const char* kFallbackStoryboard = "storyboard";

// False when this run's progress cannot be saved: the window's title tells the player.
bool progressSaved = true;

bool StartServices(const AppOptions& o) {
    const AppPaths paths = FindAppPaths(o.assetsDir);
    Random::InitState(o.seed);
    Application::SetHeadless(o.headless);
    // Headless runs report a network whatever the machine has, so that a script plays the same
    // everywhere; the window reports the machine's own.
    if (o.headless) Application::SetReachabilityOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
    SetAdServerHost(o.adServer ? *o.adServer : o.headless ? std::nullopt : std::optional<std::string>(""));
    const std::string dataDir = o.dataDir ? *o.dataDir : PlayerPrefs::DefaultDataDir();
    if (!PlayerPrefs::Open(dataDir)) {
        // One copy of the game per data folder: a second one would write its gems over the first's.
        if (PlayerPrefs::HeldByAnotherCopy()) {
            const std::string message = "Another copy of the game is running on the data folder " + dataDir +
                                        "; close it first (or give this one another --data-dir).";
            std::fprintf(stderr, "bridal-duel: %s\n", message.c_str());
            if (!o.headless) ShowStartFailure(message);
            return false;
        }
        std::fprintf(stderr, "bridal-duel: the game's progress cannot be saved in this run (see the log)\n");
        progressSaved = false;
    }
    Resources::SetRoots({paths.assets + "/Resources", paths.generatedArt});
    AudioEngine::Init(o.headless ? AudioEngine::Mode::Null : AudioEngine::Mode::Mixer,
                      {paths.assets + "/Resources", paths.generatedSound});
    TestAds::SetFullScreenListener([](bool showing) { AudioEngine::SetPaused(showing); });
    // Scenario coordinates and screenshots use the default window size.
    Screen::SetSize(540, 960);
    std::string error;
    if (!SceneFiles::Install(paths.assets + "/Scenes", error)) {
        Debug::LogError(error);
        return false;
    }
    return true;
}

// What stops a script before its first line, as a failing line 0.
int ScriptFails(const std::string& error) {
    std::cout << JsonLine(Json{{"error", error}, {"line", 0}}) << std::endl;
    return 2;
}

// The script, after the scene of --scene when one is given.
int RunScript(const std::string& file, const std::optional<std::string>& scene) {
    std::ifstream in;
    if (file != "-") {
        std::error_code ec;
        if (std::filesystem::is_directory(file, ec))
            return ScriptFails("the script " + file + " is a folder");
        in.open(file);
        if (!in) return ScriptFails("cannot read the script " + file);
    }
    if (scene) {
        try {
            ScenarioPlayer::StartScene(*scene);
        } catch (const std::exception& e) {
            return ScriptFails("--scene " + *scene + ": " + e.what());
        }
    }
    ScenarioPlayer player(std::cout);
    return file == "-" ? player.Run(std::cin) : player.Run(in);
}

// The scene a run starts: the chosen one, else the first of the build list ("" when there is none).
std::string FirstScene(const AppOptions& o) {
    if (o.scene) return *o.scene;
    return SceneManager::sceneCountInBuildSettings() ? SceneManager::buildList()[0] : std::string();
}

// Screenshots of a headless run: the first frame, then one every `every` seconds of play, named by frame.
class Storyboard {
  public:
    Storyboard(double every, std::filesystem::path folder) : every_(every), folder_(std::move(folder)) {}

    bool Prepare(std::string& error) {
        std::error_code ec;
        std::filesystem::create_directories(folder_, ec);
        if (ec) error = "cannot make the storyboard folder " + folder_.string() + ": " + ec.message();
        return !ec;
    }
    // After a frame: a screenshot when one is due.
    bool AfterFrame(std::string& error) {
        if (Time::timeAsDouble + 1e-9 < next_) return true;
        next_ += every_;
        char name[32];
        std::snprintf(name, sizeof name, "frame_%04d.png", Time::frameCount);
        ++written_;
        return Screenshot::Write((folder_ / name).string(), error);
    }
    int written() const { return written_; }

  private:
    double every_;
    std::filesystem::path folder_;
    double next_ = 0;
    int written_ = 0;
};

// Plays the first scene (or the chosen one) for a while without a window, with a storyboard when one is
// asked for.
int RunHeadless(const AppOptions& o) {
    const std::string scene = FirstScene(o);
    std::string error;
    if (scene.empty() || !SceneManager::LoadNow(scene, error)) {
        std::fprintf(stderr, "bridal-duel: cannot start the scene \"%s\": %s\n", scene.c_str(),
                     error.c_str());
        return 1;
    }
    std::optional<Storyboard> board;
    if (o.screenshotEvery) {
        board.emplace(*o.screenshotEvery, o.screenshotDir);
        if (!board->Prepare(error)) {
            std::fprintf(stderr, "bridal-duel: %s\n", error.c_str());
            return 1;
        }
    }
    const int frames = FramesFor(o.seconds ? *o.seconds : 5.0).value_or(0);  // checked with the options
    for (int i = 0; i < frames && !Application::quitRequested(); ++i) {
        RunFrame(1.0f / 60);
        if (board && !board->AfterFrame(error)) {
            std::fprintf(stderr, "bridal-duel: %s\n", error.c_str());
            return 1;
        }
    }
    std::printf("Played \"%s\" headless for %d frames.\n", scene.c_str(), frames);
    if (board)
        std::printf("Wrote a storyboard of %d screenshots (every %g s) to %s\n", board->written(),
                    *o.screenshotEvery, o.screenshotDir.c_str());
    return 0;
}

// Without a display: the first scene headless for a few seconds with a storyboard, and how to go on.
int RunWithoutDisplay(AppOptions o, const std::string& why) {
    if (!o.screenshotEvery) {
        o.screenshotEvery = kFallbackShotEvery;
        o.screenshotDir = kFallbackStoryboard;
    }
    std::printf("bridal-duel: %s, so the game plays headless instead.\n", why.c_str());
    const int status = RunHeadless(o);
    if (status == 0)
        std::printf(
            "Look at the screenshots in %s/, or drive the game headless with the scenario player:\n"
            "  bridal-duel --headless --script FILE   (see \"Scenario scripts\" in README.md)\n",
            o.screenshotDir.c_str());
    return status;
}

// The window, or the headless run without a display.
int RunWindowOrFallback(const AppOptions& o) {
    bool opened = false;
    std::string error;
    const int status = RunWindow(
        {FirstScene(o), o.seconds, progressSaved ? "Bridal Duel" : "Bridal Duel (progress cannot be saved)"},
        opened, error);
    if (!opened) return RunWithoutDisplay(o, error);
    if (status != 0) std::fprintf(stderr, "bridal-duel: %s\n", error.c_str());
    return status;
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
    if (options.version) {
        std::printf("bridal-duel %s\n", Application::version().c_str());
        return 0;
    }
    // Without a display the game plays headless from the start (no sound device, no window).
    std::string noDisplay;
    const bool fallback = !options.headless && !WindowAvailable(noDisplay);
    if (fallback) options.headless = true;
    if (!StartServices(options)) return 1;
    const int status = options.script     ? RunScript(*options.script, options.scene)
                       : fallback         ? RunWithoutDisplay(options, noDisplay)
                       : options.headless ? RunHeadless(options)
                                          : RunWindowOrFallback(options);
    Engine::Instance().Reset();
    AudioEngine::Shutdown();
    PlayerPrefs::Close();
    return status;
}
