#pragma once
// Painters on small render targets, seen through a camera that maps one screen pixel to one canvas
// pixel: the painter sits at the world origin, and canvas pixel (x, y) of a W × H painter is screen
// point (540 − W/2 + x, 960 + H/2 − y) on the 1080 × 1920 screen.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Painter/PaintV1/Script/Core/RenderTexturePainter.h"
#include "core/game_object.h"
#include "core/math.h"
#include "resources/texture.h"

using Px = std::array<uint8_t, 4>;

class PainterTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A painter of `type` on a new object at the origin, W × H, with the engine's shaders, not yet
    // initialised (its size is kept: useSourceTexSize is off).
    RenderTexturePainter* MakePainter(PaintType type, int w, int h, const std::string& name = "Painter");
    // The screen point of canvas pixel (x, y) of `p`.
    static Vector3 ScreenAt(const RenderTexturePainter* p, float x, float y);
    // Drawing through the canvas pixels of the painter.
    static void DrawTo(RenderTexturePainter* p, float x, float y, bool drawOutside = false);

    static Px At(const RenderTexturePainter* p, int x, int y);
    // Pixels of the painter's target whose alpha is above 0.
    static int Painted(const RenderTexturePainter* p);
    // Pixels for which `pred` holds.
    static int Count(const RenderTexturePainter* p, const std::function<bool(int x, int y, Px px)>& pred);

    // A texture made by code, every texel `px`.
    std::shared_ptr<Texture> Solid(int w, int h, Px px);
    std::shared_ptr<Texture> MakeTexture(int w, int h, const std::function<Px(int x, int y)>& at);

    // Log lines since the last call contain `text`.
    static bool Logged(const std::string& text);

  private:
    std::vector<std::shared_ptr<Texture>> textures_;
};
