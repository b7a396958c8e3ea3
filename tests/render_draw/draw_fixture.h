#pragma once
// A small offscreen scene for drawing tests: a 540 × 960 software target, a camera showing 10 world
// units from top to bottom (96 output pixels per unit, world (0, 0) at output (270, 480)), plain-colour
// sprites made by code, and pixel reads of the drawn frame.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/engine.h"
#include "core/game_object.h"
#include "render/camera.h"
#include "drawing/draw_list.h"
#include "render/frame_drawer.h"
#include "drawing/render_backend.h"
#include "render/screen.h"
#include "render/sorting_layer.h"
#include "render/sprite_renderer.h"
#include "resources/sprite.h"
#include "ui/canvas.h"
#include "ui/image.h"
#include "ui/rect_transform.h"

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Rgba& c) {
    return os << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

inline constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kBlack{0, 0, 0, 255};

class DrawTest : public ::testing::Test {
  protected:
    static constexpr float kPixelsPerUnit = 96.0f;

    void SetUp() override {
        Engine::Instance().Reset();
        Screen::SetSize(540, 960);
        SortingLayer::SetLayers({"Default", "Front"});
        std::string error;
        backend_ = RenderBackend::Offscreen(540, 960, error);
        ASSERT_TRUE(backend_) << error;
        GameObject* cam = GameObject::Create("Main Camera");
        cam->transform()->SetPosition({0, 0, -10});
        camera_ = cam->AddComponent<Camera>();
        camera_->orthographicSize = 5;
        camera_->backgroundColor = Color::black();
    }
    void TearDown() override {
        Engine::Instance().Reset();
        SortingLayer::SetLayers({});
        Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    }

    // A sprite of `w` × `h` texels of one colour, at 100 texels per unit.
    Sprite* Solid(Rgba c, int w = 100, int h = 100, Vector2 pivot = {0.5f, 0.5f}) {
        std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
        for (size_t i = 0; i < px.size(); i += 4) {
            px[i] = static_cast<uint8_t>(c.r), px[i + 1] = static_cast<uint8_t>(c.g);
            px[i + 2] = static_cast<uint8_t>(c.b), px[i + 3] = static_cast<uint8_t>(c.a);
        }
        return Keep(Texture::FromPixels("solid", w, h, std::move(px)), pivot);
    }
    // A sprite whose left half is `left` and right half `right`.
    Sprite* Halves(Rgba left, Rgba right, int w = 100, int h = 100) {
        std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const Rgba c = x < w / 2 ? left : right;
                uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
                p[0] = static_cast<uint8_t>(c.r), p[1] = static_cast<uint8_t>(c.g);
                p[2] = static_cast<uint8_t>(c.b), p[3] = static_cast<uint8_t>(c.a);
            }
        return Keep(Texture::FromPixels("halves", w, h, std::move(px)), {0.5f, 0.5f});
    }
    Sprite* Keep(std::shared_ptr<Texture> texture, Vector2 pivot) {
        sprites_.push_back(std::make_unique<Sprite>("", std::move(texture), pivot));
        return sprites_.back().get();
    }

    SpriteRenderer* Place(const char* name, Sprite* sprite, Vector3 at, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->transform()->SetPosition(at);
        SpriteRenderer* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = sprite;
        return sr;
    }

    Canvas* MakeCanvas(int sortingOrder = 0) {
        Canvas* c = GameObject::Create("Canvas")->AddComponent<Canvas>();
        c->sortingOrder = sortingOrder;
        return c;
    }
    // A UI node of `size` canvas pixels at `at` from its parent's centre.
    static RectTransform* MakeRect(Component* parent, const char* name, Vector2 at, Vector2 size) {
        GameObject* go = GameObject::Create(name, parent->transform());
        RectTransform* rt = go->AddComponent<RectTransform>();
        rt->sizeDelta = size;
        rt->SetAnchoredPosition(at);
        return rt;
    }
    static Image* MakeImage(Component* parent, const char* name, Vector2 at, Vector2 size, Color color,
                            Sprite* sprite = nullptr) {
        Image* image = MakeRect(parent, name, at, size)->gameObject()->AddComponent<Image>();
        image->color = color;
        image->sprite = sprite;
        return image;
    }

    // Runs a frame (so that canvases lay out) and draws it.
    void Draw() {
        Engine::Instance().Frame(1.0f / 60);
        Redraw();
    }
    void Redraw() { FrameDrawer::Draw(*backend_, list_); }

    // The drawn pixel at output (x, y), top-left origin.
    Rgba Pixel(int x, int y) const {
        const SDL_Surface* s = backend_->surface();
        const uint32_t v = static_cast<const uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
        return {static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                static_cast<int>(v & 0xFF), static_cast<int>(v >> 24)};
    }
    // The output pixel of a world point.
    Rgba WorldPixel(Vector2 world) const {
        return Pixel(static_cast<int>(270 + world.x * kPixelsPerUnit),
                     static_cast<int>(480 - world.y * kPixelsPerUnit));
    }
    // The output pixel of a canvas point (canvas pixels are half an output pixel here).
    Rgba CanvasPixel(Vector2 canvas) const {
        return Pixel(static_cast<int>(canvas.x * 0.5f), static_cast<int>(960 - canvas.y * 0.5f));
    }

    std::unique_ptr<RenderBackend> backend_;
    DrawList list_;
    Camera* camera_ = nullptr;
    std::vector<std::unique_ptr<Sprite>> sprites_;
};
