#pragma once
// A fresh run for each test: no scene, an empty store, the recording audio backend over the generated
// sound pack, no game record, the analytics stand-in at its defaults and the log drained.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/game_object.h"

class GameStateTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A scene load: the objects `build` creates make the new scene, which then replaces the running one
    // (objects that survive loads stay) and wakes.
    void LoadScene(const std::string& name, const std::function<void()>& build);
    // Headless frames of 1/60 s, with the audio clock.
    static void Frames(int n);
    // A new node under `parent` (a root of the scene being built or running when null).
    static GameObject* Node(const std::string& name, GameObject* parent = nullptr);
    // The log lines since the last call.
    static std::vector<std::string> Log();
    // How many of `lines` contain `part`.
    static int CountLogged(const std::vector<std::string>& lines, const std::string& part);
    static bool Logged(const std::vector<std::string>& lines, const std::string& part) {
        return CountLogged(lines, part) > 0;
    }

    // A scenes folder holding a copy of the game's prefabs and the given scenes
    // ({name, scene file text}), installed as the build list.
    void InstallScenes(const std::vector<std::pair<std::string, std::string>>& scenes);
    void LoadSceneFile(const std::string& name);

  private:
    std::filesystem::path scenesDir_;
};
