#pragma once
// A fresh engine for each test: a 1080 x 1920 screen (one canvas pixel per screen pixel), a main camera
// at the origin showing 2 world units of height, the generated art pack, no game record and no play
// scene controller, the pointer and the UI selection forgotten, the log drained.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_object.h"
#include "core/math.h"
#include "ui/canvas.h"

class Camera;
class RectTransform;

class ScribbleTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    static void Frame();
    static void Frames(int n);
    // Pointer actions, each followed by one frame.
    static void Press(Vector2 screen = {540, 960});
    static void Hold();
    static void MoveTo(Vector2 screen);
    static void Release();

    static Canvas* MakeCanvas();
    // A UI node under `parent` anchored at its centre; with an Image when `image`, so it takes hits.
    static RectTransform* MakeUi(GameObject* parent, const std::string& name, Vector2 anchoredPosition,
                                 Vector2 size, bool image = true);
    // The resource path of the sprite on the node's Image ("" for none).
    static std::string SpriteOf(GameObject* node);
    static std::vector<std::string> Log();

    Camera* camera = nullptr;
};
