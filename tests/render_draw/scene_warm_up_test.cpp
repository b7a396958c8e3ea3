// A scene load held back while the pictures its file names are made, the scene before it going on.
#include "render/scene_warm_up.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "../resources/png_files.h"
#include "core/log.h"
#include "scene/scene_file.h"
#include "core/scene_manager.h"
#include "draw_fixture.h"
#include "resources/resources.h"

namespace {
class SceneWarmUpTest : public DrawTest {
  protected:
    void SetUp() override {
        DrawTest::SetUp();
        folder = std::filesystem::temp_directory_path() /
                 ("bd_scene_warm_up_" + std::to_string(getpid()) + "_" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        const uint8_t red[4] = {255, 0, 0, 255};
        ASSERT_TRUE(WritePng((folder / "Pics/Red.png").string(), 32, 32, red));
        // Its header only: its pixels never come.
        ASSERT_TRUE(WritePng((folder / "Pics/Broken.png").string(), 16, 16, red));
        std::filesystem::resize_file(folder / "Pics/Broken.png", 41);
        WriteText((folder / "Scenes/build.json").string(), R"({"scenes": ["Red", "Broken"]})");
        for (const char* pic : {"Red", "Broken"})
            WriteText((folder / "Scenes" / (std::string(pic) + ".scene.json")).string(),
                      std::string(R"({"scene": ")") + pic + R"(", "nodes": [{"name": "A", "components": [)" +
                          R"({"type": "Image", "sprite": "Pics/)" + pic + R"("}]}]})");
        Resources::SetRoots({folder.string()});
        std::string error;
        ASSERT_TRUE(SceneFiles::Install((folder / "Scenes").string(), error)) << error;
    }
    void TearDown() override {
        Resources::SetRoots({});
        std::filesystem::remove_all(folder);
        DrawTest::TearDown();
    }
    // Asks `warmUp` each frame, as the scene manager does, the renderer's frames going on, until it
    // lets the load go (at most 30 s: a loaded machine gives the workers little time).
    static int FramesUntilReady(SceneWarmUp& warmUp, TextureCache& cache, const std::string& scene) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        int frames = 0;
        while (!warmUp.Ready(scene) && std::chrono::steady_clock::now() < deadline) {
            cache.EndFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            ++frames;
        }
        return frames;
    }
    std::filesystem::path folder;
};

TEST_F(SceneWarmUpTest, TheLoadGoesOnceTheScenesPicturesAreMade) {
    TextureCache& cache = backend_->textures();
    SceneWarmUp warmUp(cache);
    const std::shared_ptr<Texture> red = Resources::LoadSprite("Pics/Red")->sharedTexture();
    EXPECT_FALSE(cache.HasPicture(red));
    EXPECT_GT(FramesUntilReady(warmUp, cache, "Red"), 0) << "it waits for the decode";
    EXPECT_TRUE(cache.HasPicture(red));
    EXPECT_FALSE(red->decoded()) << "made on a worker, no decoded copy kept";
    // Held already: the next load of it does not wait.
    EXPECT_TRUE(warmUp.Ready("Red"));
}

TEST_F(SceneWarmUpTest, APictureThatNeverComesHoldsTheLoadOnlySoLong) {
    TextureCache& cache = backend_->textures();
    SceneWarmUp warmUp(cache);
    Debug::SetEcho(false);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_GT(FramesUntilReady(warmUp, cache, "Broken"), 0);
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Debug::SetEcho(true);
    Debug::TakeLines();
    EXPECT_GE(waited, SceneWarmUp::kMaxWait);
    EXPECT_LT(waited, 30.0);
}

TEST_F(SceneWarmUpTest, InstalledItHoldsTheSceneManagersLoads) {
    std::string error;
    ASSERT_TRUE(SceneManager::LoadNow("Broken", error)) << error;
    {
        SceneWarmUp warmUp(backend_->textures());
        warmUp.Install();
        SceneManager::LoadScene("Red");
        Engine::Instance().Frame(1.0f / 60);
        EXPECT_TRUE(SceneManager::loadPending()) << "the red picture is not made yet";
        EXPECT_EQ(SceneManager::GetActiveScene().name, "Broken");
    }
    // Gone with the warm-up: the next frame loads at once.
    Engine::Instance().Frame(1.0f / 60);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Red");
}
}  // namespace
