/*
 * Builds the world that painter tests run in and reads their results back from raw pixels. Each
 * test starts from a reset engine with a single camera and ends by resetting it again. Drawing
 * goes in as screen points derived from canvas pixels, and checks come out through one pixel
 * reader that the counting helpers share.
 */
#include "painter_fixture.h"

#include "core/engine.h"
#include "core/log.h"
#include "paint/gl.h"
#include "paint/paint_shader.h"
#include "paint/render_texture.h"
#include "paint/scribble_shader.h"
#include "render/camera.h"
#include "render/screen.h"

void PainterTest::SetUp() {
    Debug::SetEcho(false);
    Debug::TakeLines();
    Engine::Instance().Reset();
    Screen::SetSize(1080, 1920);
    GameObject* eye = GameObject::Create("Main Camera");
    eye->transform()->SetPosition({0, 0, -10});
    // Half the view height in world units: 1920 / (2 × 9.6) gives 100 screen pixels per unit.
    eye->AddComponent<Camera>()->orthographicSize = 9.6f;
}

void PainterTest::TearDown() {
    // Checked before the reset, so a render target or matrix left set by the test itself is
    // reported.
    EXPECT_EQ(RenderTexture::active(), nullptr);
    EXPECT_EQ(GL::pushedMatrices(), 0);
    Engine::Instance().Reset();
    Debug::SetEcho(true);
}

RenderTexturePainter* PainterTest::MakePainter(PaintType type, int w, int h, const std::string& name) {
    auto* p = GameObject::Create(name)->AddComponent<RenderTexturePainter>();
    p->paintType = type;
    p->useSourceTexSize = false;
    p->m_canvasWidth = w;
    p->m_canvasHeight = h;
    p->m_paintShader = PaintShader();
    p->m_scribbleShader = ScribbleShader();
    return p;
}

// Canvas y grows downwards and screen y upwards, hence the minus: pixel (0, 0) of a 32 × 8 painter
// gives (524, 964).
Vector3 PainterTest::ScreenAt(const RenderTexturePainter* p, float x, float y) {
    return {540 - p->m_canvasWidth / 2.0f + x, 960 + p->m_canvasHeight / 2.0f - y, 0};
}

void PainterTest::DrawTo(RenderTexturePainter* p, float x, float y, bool drawOutside) {
    p->Drawing(ScreenAt(p, x, y), nullptr, drawOutside);
}

Px PainterTest::At(const RenderTexturePainter* p, int x, int y) {
    const RenderTexture* rt = p->renderTexture();
    const uint8_t* px = rt->pixels().data() + (size_t(y) * rt->width() + x) * 4;
    return {px[0], px[1], px[2], px[3]};
}

int PainterTest::Count(const RenderTexturePainter* p, const std::function<bool(int x, int y, Px px)>& pred) {
    int n = 0;
    for (int y = 0; y < p->renderTexture()->height(); ++y)
        for (int x = 0; x < p->renderTexture()->width(); ++x) n += pred(x, y, At(p, x, y));
    return n;
}

int PainterTest::Painted(const RenderTexturePainter* p) {
    return Count(p, [](int, int, Px px) { return px[3] > 0; });
}

std::shared_ptr<Texture> PainterTest::MakeTexture(int w, int h, const std::function<Px(int x, int y)>& at) {
    std::vector<uint8_t> rgba(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Px px = at(x, y);
            std::copy(px.begin(), px.end(), rgba.begin() + (size_t(y) * w + x) * 4);
        }
    // The fixture keeps a reference too, so raw pointers handed to painters stay valid while the
    // test body runs.
    textures_.push_back(Texture::FromPixels("test", w, h, std::move(rgba)));
    return textures_.back();
}

std::shared_ptr<Texture> PainterTest::Solid(int w, int h, Px px) {
    return MakeTexture(w, h, [px](int, int) { return px; });
}

// Takes the lines out of the log even when nothing matches, so a second call can't find the same
// message.
bool PainterTest::Logged(const std::string& text) {
    for (const std::string& line : Debug::TakeLines())
        if (line.find(text) != std::string::npos) return true;
    return false;
}
