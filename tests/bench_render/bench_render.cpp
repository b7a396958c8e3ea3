// Drawing cost of the engine's draw path against SDL alone doing the same blits:
//   DrawSprites1500    a frame of 1,500 sprite renderers (eight soft round sprites of 48 × 48 texels,
//                      ten sorting orders, spread over the view) drawn offscreen at 540 × 960 through
//                      the engine: scene walk, placement, sorting, texture cache, SDL software renderer
//   RawSdlSprites1500  the same 1,500 copies of the same textures to the same rectangles in the same
//                      order, straight from a prepared array through SDL_RenderCopyF
// After the runs it prints DrawSprites1500 / RawSdlSprites1500 (target at most 1.5). The engine case also
// counts heap allocations per frame ("allocs").
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "allocation_counter.h"

#include "core/engine.h"
#include "core/game_object.h"
#include "ratio_reporter.h"
#include "render/camera.h"
#include "drawing/draw_list.h"
#include "render/frame_drawer.h"
#include "drawing/render_backend.h"
#include "render/sprite_renderer.h"
#include "resources/sprite.h"

namespace {
constexpr int kSprites = 1500;
constexpr int kTextures = 8;
constexpr int kTexels = 48;
constexpr int kOrders = 10;
constexpr float kPixelsPerUnit = 96.0f;  // output pixels per world unit: orthographic size 5 on 960 rows

// A soft disc of one colour, alpha falling off towards the rim (RGBA8, top row first).
std::vector<uint8_t> Disc(int index) {
    std::vector<uint8_t> rgba(size_t(kTexels) * kTexels * 4);
    const uint8_t r = uint8_t(80 + 20 * index), g = uint8_t(200 - 15 * index), b = uint8_t(40 * (index % 4));
    for (int y = 0; y < kTexels; ++y)
        for (int x = 0; x < kTexels; ++x) {
            const float d =
                std::hypot(x + 0.5f - kTexels / 2.0f, y + 0.5f - kTexels / 2.0f) / (kTexels / 2.0f);
            uint8_t* p = &rgba[size_t(y * kTexels + x) * 4];
            p[0] = r, p[1] = g, p[2] = b;
            p[3] = uint8_t(255 * std::clamp(1.2f - d, 0.0f, 1.0f));
        }
    return rgba;
}

struct Placement {
    int texture, order;
    float x, y;  // world units
};

// The same spread of sprites for both cases.
std::vector<Placement> Placements() {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(-2.6f, 2.6f), y(-4.8f, 4.8f);
    std::vector<Placement> out;
    for (int i = 0; i < kSprites; ++i) out.push_back({i % kTextures, int(rng() % kOrders), x(rng), y(rng)});
    return out;
}

std::shared_ptr<Texture> MakeTexture(int i) {
    return Texture::FromPixels("disc", kTexels, kTexels, Disc(i));
}

void BM_DrawSprites1500(benchmark::State& state) {
    Engine::Instance().Reset();
    std::vector<std::unique_ptr<Sprite>> sprites;
    for (int i = 0; i < kTextures; ++i) sprites.push_back(std::make_unique<Sprite>("", MakeTexture(i)));
    GameObject* cam = GameObject::Create("Main Camera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->orthographicSize = 5;
    for (const Placement& p : Placements()) {
        GameObject* go = GameObject::Create("Sprite");
        go->transform()->SetPosition({p.x, p.y, 0});
        SpriteRenderer* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = sprites[size_t(p.texture)].get();
        sr->sortingOrder = p.order;
    }
    std::string error;
    std::unique_ptr<RenderBackend> backend = RenderBackend::Offscreen(540, 960, error);
    if (!backend) {
        state.SkipWithError(error.c_str());
        return;
    }
    DrawList list;
    FrameDrawer::Draw(*backend, list);  // uploads, and grows the list to size
    backend->Present();
    const long before = g_allocations;
    for (auto _ : state) {
        FrameDrawer::Draw(*backend, list);
        backend->Present();
    }
    state.counters["allocs"] =
        double(g_allocations - before) / double(std::max<int64_t>(1, state.iterations()));
    state.counters["drawn"] = double(list.size());
    backend.reset();
    Engine::Instance().Reset();
}
BENCHMARK(BM_DrawSprites1500)->Name("DrawSprites1500")->Unit(benchmark::kMicrosecond);

void BM_RawSdlSprites1500(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::vector<SDL_Texture*> textures;
    for (int i = 0; i < kTextures; ++i) {
        const std::vector<uint8_t> rgba = Disc(i);
        SDL_Texture* t =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kTexels, kTexels);
        std::vector<uint8_t> argb(rgba.size());
        SDL_ConvertPixels(kTexels, kTexels, SDL_PIXELFORMAT_RGBA32, rgba.data(), kTexels * 4,
                          SDL_PIXELFORMAT_ARGB8888, argb.data(), kTexels * 4);
        SDL_UpdateTexture(t, nullptr, argb.data(), kTexels * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        textures.push_back(t);
    }
    // Drawing order: by sorting order, then as placed.
    std::vector<Placement> placed = Placements();
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placement& a, const Placement& b) { return a.order < b.order; });
    struct Blit {
        SDL_Texture* texture;
        SDL_FRect dest;
    };
    std::vector<Blit> blits;
    const float side = kTexels / 100.0f * kPixelsPerUnit;
    for (const Placement& p : placed)
        blits.push_back(
            {textures[size_t(p.texture)],
             {270 + p.x * kPixelsPerUnit - side / 2, 480 - p.y * kPixelsPerUnit - side / 2, side, side}});
    const SDL_Rect source{0, 0, kTexels, kTexels};
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const Blit& b : blits) SDL_RenderCopyF(renderer, b.texture, &source, &b.dest);
        SDL_RenderPresent(renderer);
    }
    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_RawSdlSprites1500)->Name("RawSdlSprites1500")->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RunBenchmarksWithRatios(argc, argv, {{"DrawSprites1500", "RawSdlSprites1500", 1.5}});
}
