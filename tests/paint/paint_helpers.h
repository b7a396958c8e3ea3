#pragma once
// Small pictures and the painter's drawing pattern for the paint tests.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/log.h"
#include "paint/gl.h"
#include "paint/graphics.h"
#include "paint/material.h"
#include "paint/paint_shader.h"
#include "paint/render_texture.h"
#include "paint/scribble_shader.h"

using Px = std::array<uint8_t, 4>;

inline std::shared_ptr<Texture> MakeTexture(int w, int h, const std::function<Px(int x, int y)>& at) {
    std::vector<uint8_t> rgba(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Px p = at(x, y);
            std::copy(p.begin(), p.end(), rgba.begin() + (size_t(y) * w + x) * 4);
        }
    return Texture::FromPixels("test", w, h, std::move(rgba));
}

inline std::shared_ptr<Texture> Solid(int w, int h, Px p) {
    return MakeTexture(w, h, [p](int, int) { return p; });
}

// Every texel different: (10 x + 1, 10 y + 1, 7, 255).
inline Px Numbered(int x, int y) {
    return {uint8_t(10 * x + 1), uint8_t(10 * y + 1), 7, 255};
}

inline Px At(const RenderTexture& rt, int x, int y) {
    const uint8_t* p = rt.pixels().data() + (size_t(y) * rt.width() + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

inline Color ColorOf(Px p) {
    return Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f);
}

inline void Fill(RenderTexture& rt, Px p) {
    RenderTexture::SetActive(&rt);
    GL::Clear(ColorOf(p));
    RenderTexture::SetActive(nullptr);
}

// The painter's pattern: push, pixel projection with y from the top, target, draw, no target, pop.
inline void Stamp(RenderTexture& rt, Rect r, Texture* texture, Material& material) {
    GL::PushMatrix();
    GL::LoadPixelMatrix(0, float(rt.width()), float(rt.height()), 0);
    RenderTexture::SetActive(&rt);
    Graphics::DrawTexture(r, texture, &material);
    RenderTexture::SetActive(nullptr);
    GL::PopMatrix();
}

inline std::unique_ptr<Material> BlendMaterial(const Shader* shader, BlendFactor src, BlendFactor dst,
                                               float cutoff = 0) {
    auto m = std::make_unique<Material>(shader);
    m->SetFloat("_BlendSrc", float(src));
    m->SetFloat("_BlendDst", float(dst));
    m->SetFloat("_Cutoff", cutoff);
    return m;
}

// Checks after every test that nothing was left active or pushed, and keeps the log for inspection.
class PaintTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Debug::SetEcho(false);
        Debug::TakeLines();
    }
    void TearDown() override {
        EXPECT_EQ(RenderTexture::active(), nullptr);
        EXPECT_EQ(GL::pushedMatrices(), 0);
        RenderTexture::SetActive(nullptr);
        while (GL::pushedMatrices() > 0) GL::PopMatrix();
        Debug::SetEcho(true);
    }
    // True when some line logged since the last call contains `text`.
    static bool Logged(const std::string& text) {
        for (const std::string& line : Debug::TakeLines())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
};
