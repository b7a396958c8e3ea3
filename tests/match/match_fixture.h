#pragma once
// The play scene "GamePlay" of the game's own scene files, loaded headless for each test with the
// generated art and sound packs, a fresh store in a temp folder, a fresh game record and seed 1.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Scripts/DressUp_Scene.h"

class MatchTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Loads "GamePlay" and runs its first frame (every Start).
    void LoadGamePlay();
    static void Frames(int n);
    static void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    static std::vector<std::string> Log();

    DressUp_Scene* scene = nullptr;

  private:
    std::filesystem::path data_;
};
