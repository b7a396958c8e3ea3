#pragma once
// A scenes folder of its own for each test: write the files, install, load, look nodes up.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/game_object.h"
#include "test_components.h"

class SceneFileTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a file below the scenes folder ("GamePlay.scene.json", "Prefabs/Bride.prefab.json").
    void Write(const std::string& path, const std::string& text);
    // Writes build.json with these scenes and installs the folder.
    void Install(const std::vector<std::string>& scenes);
    // Loads a scene at once; on failure the message is in `error`.
    bool Load(const std::string& scene);

    // The node at a path from the loaded roots ("/A/B/#0"); fails the test when there is none.
    GameObject* Node(const std::string& path);
    template <class T>
    T* Get(const std::string& path) {
        GameObject* go = Node(path);
        T* c = go ? go->GetComponent<T>() : nullptr;
        EXPECT_NE(c, nullptr) << path;
        return c;
    }

    std::filesystem::path dir;
    std::string error;
};
