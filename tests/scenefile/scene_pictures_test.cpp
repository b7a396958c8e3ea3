// What a scene names to be drawn when it starts, and a load held back by the scene manager's preparer.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/engine.h"
#include "core/scene_manager.h"
#include "scene/scene_pictures.h"
#include "scene_fixture.h"

namespace {

class ScenePicturesTest : public SceneFileTest {
  protected:
    // The preparer is held by SceneManager, not by the fixture, and the one set below captures
    // locals of its test by reference. It has to be removed here, since those locals are gone once
    // the test body ends.
    void TearDown() override {
        SceneManager::SetPreparer({});
        SceneFileTest::TearDown();
    }
};

// The card contributes both the prefab's own face, Cards/Back, and the value the scene gives it,
// Cards/Versus. The override replaces Cards/Lock with Cards/Open, which is listed although Lock is
// inactive in the prefab. Title/Banner is named by two nodes and appears once.
TEST_F(ScenePicturesTest, NamesThePicturesOfActiveNodesAndTheirPrefabs) {
    Write("Prefabs/Card.prefab.json", R"({"node": {"name": "Card", "vars": {"face": "Cards/Back"},
        "components": [{"type": "Kinds", "label": "Cards/Frame"}],
        "children": [{"name": "Lock", "active": false, "components": [{"type": "Kinds", "label": "Cards/Lock"}]}]}})");
    Write("One.scene.json", R"({"scene": "One", "nodes": [
        {"name": "Title", "components": [{"type": "Kinds", "label": "Title/Banner", "targets": ["/Panel"]}]},
        {"name": "Panel", "active": false, "children": [
            {"components": [{"type": "Kinds", "label": "Panel/Hidden"}]}]},
        {"repeat": {"n": 2, "as": "i"}, "name": "Heel_{i}",
         "components": [{"type": "Kinds", "label": "Heels/Heel_{i}"}]},
        {"prefab": "Prefabs/Card", "vars": {"face": "Cards/Versus"},
         "overrides": {"Lock": {"components": {"Kinds": {"label": "Cards/Open"}}}},
         "children": [{"components": [{"type": "Kinds", "label": "Title/Banner"}]}]}]})");
    Install({"One"});
    std::vector<std::string> paths = scenefile::PicturePaths("One");
    // Sorted so that the comparison does not depend on the order in which the paths are found.
    std::sort(paths.begin(), paths.end());
    // Not the inactive panel's, not a text built from a variable, not a node path; each once.
    EXPECT_EQ(paths, (std::vector<std::string>{"Cards/Back", "Cards/Frame", "Cards/Open", "Cards/Versus",
                                               "Title/Banner"}));
}

TEST_F(ScenePicturesTest, ASceneWithoutItsFileNamesNothing) {
    // The file has to be valid while the folder is installed; it is broken only afterwards, so the
    // failure is met by PicturePaths itself. Two has no file at all.
    Write("One.scene.json", R"({"scene": "One", "nodes": []})");
    Install({"One"});
    Write("One.scene.json", R"({"scene": "One", "nodes": [)");  // broken since
    for (const char* scene : {"One", "Two", "../One"})
        EXPECT_TRUE(scenefile::PicturePaths(scene).empty()) << scene;
}

TEST_F(ScenePicturesTest, APreparerHoldsTheLoadBackWhileTheSceneBeforeRuns) {
    Write("One.scene.json", R"({"scene": "One", "nodes": [{"name": "A"}]})");
    Write("Two.scene.json", R"({"scene": "Two", "nodes": [{"name": "B"}]})");
    Install({"One", "Two"});
    ASSERT_TRUE(Load("One")) << error;
    std::vector<std::string> asked;
    // Answers false on the first two calls and true on the third, so the load is let through on
    // the third frame.
    SceneManager::SetPreparer([&](const std::string& scene) {
        asked.push_back(scene);
        return asked.size() >= 3;
    });
    // Only requests the load; the change of scene happens inside a later Frame, which asks the
    // preparer once each time.
    SceneManager::LoadScene("Two");
    for (int frame = 0; frame < 2; ++frame) {
        Engine::Instance().Frame(1.0f / 60);
        EXPECT_EQ(SceneManager::GetActiveScene().name, "One") << frame;
        EXPECT_TRUE(SceneManager::loadPending());
    }
    Engine::Instance().Frame(1.0f / 60);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Two");
    EXPECT_FALSE(SceneManager::loadPending());
    EXPECT_EQ(asked, (std::vector<std::string>{"Two", "Two", "Two"}));
    // Loads at once (a script's, a test's) are not held.
    ASSERT_TRUE(Load("One")) << error;
    // Still three: the immediate load did not ask the preparer, which is still set.
    EXPECT_EQ(asked.size(), 3u);
}

}  // namespace
