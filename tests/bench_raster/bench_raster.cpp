// The game's rasterizer against SDL's software renderer on the same 540 × 960 frames:
//   UnscaledBlend       a full-screen layer of 540 × 960 texels (alpha 1 to 255) blended unscaled
//   ScaledBlend         a 700 × 1244 layer blended down onto the whole screen, linearly
//   UnscaledQuarter     the unscaled layer with only its middle quarter of columns visible
//   ScaledQuarter       the scaled layer with only its middle quarter of columns visible
//   UnscaledQuarterRows the unscaled layer with only its middle quarter of rows visible
//   TurnedBlend         the 700 × 1244 layer scaled onto 540 × 960 and turned by 10° about its middle
//   Sprites             1,500 copies of a 48 × 48 soft disc scaled to 46.08 pixels at fractional places
//   Particles           1,500 particles of 16 × 16 pixels, two triangles each, one colour each
//   TexturedParticles   the same particles sampling a 32 × 32 soft disc, in their colours
// each as "Raster<case>/threads:1" and "/threads:4" (the band pool) and "Sdl<case>". After the runs it
// prints the targets: single-threaded, UnscaledBlend at most 0.35 ms and ScaledBlend at most 1 ms above
// an empty batch, and a quarter-visible layer about a quarter of the whole one.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "allocation_counter.h"
#include "raster/rasterizer.h"
#include "ratio_reporter.h"

namespace {

constexpr int kW = 540, kH = 960;

// Which part of a layer is visible.
enum class Visible { All, MiddleColumns, MiddleRows };

std::vector<uint32_t> Layer(int w, int h, Visible part) {
    std::mt19937 rng(1);
    std::vector<uint32_t> p(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool visible = part == Visible::All ||
                                 (part == Visible::MiddleColumns && x >= w * 3 / 8 && x < w * 5 / 8) ||
                                 (part == Visible::MiddleRows && y >= h * 3 / 8 && y < h * 5 / 8);
            const uint32_t a = visible ? 1 + rng() % 255 : 0;
            p[size_t(y) * w + x] = (a << 24) | (rng() & 0xffffffu);
        }
    }
    return p;
}

std::vector<uint32_t> Disc(int side) {
    std::vector<uint32_t> p(size_t(side) * side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const double d = std::hypot(x + 0.5 - side / 2.0, y + 0.5 - side / 2.0) / (side / 2.0);
            p[size_t(y) * side + x] = (uint32_t(255 * std::clamp(1 - d, 0.0, 1.0)) << 24) | 0xffffffu;
        }
    }
    return p;
}

// Where a copy of the frame's picture goes.
struct Placement {
    float x, y, w, h;
    double angle;
};

// A frame: copies of one picture, or triangles.
struct Frame {
    std::vector<uint32_t> pixels;  // the picture's texels
    int w = 0, h = 0;
    std::vector<Placement> copies;
    std::vector<RasterVertex> triangles;
    bool textured = false;
};

Frame LayerFrame(int w, int h, Visible part, double angle = 0) {
    return {Layer(w, h, part), w, h, {{0, 0, kW, kH, angle}}, {}, false};
}

Frame SpriteFrame() {
    Frame f;
    f.pixels = Disc(48), f.w = f.h = 48;
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> x(-20, kW - 26), y(-20, kH - 26);
    for (int i = 0; i < 1500; ++i) f.copies.push_back({x(rng), y(rng), 46.08f, 46.08f, 0});
    return f;
}

Frame ParticleFrame(bool textured) {
    Frame f;
    std::mt19937 rng(2);
    std::uniform_real_distribution<float> x(0, kW - 16), y(0, kH - 16);
    for (int i = 0; i < 1500; ++i) {
        const float px = x(rng), py = y(rng);
        const uint8_t r = uint8_t(rng()), g = uint8_t(rng()), b = uint8_t(rng()),
                      a = uint8_t(128 + rng() % 128);
        const auto v = [&](float dx, float dy) {
            return RasterVertex{
                px + dx, py + dy, r, g, b, a, textured ? dx / 16 : 0.5f, textured ? dy / 16 : 0.5f};
        };
        for (RasterVertex c : {v(0, 0), v(16, 0), v(16, 16), v(0, 0), v(16, 16), v(0, 16)})
            f.triangles.push_back(c);
    }
    f.textured = textured;
    f.pixels = Disc(32), f.w = f.h = 32;
    return f;
}

void RunRaster(benchmark::State& state, const Frame& frame) {
    const int threads = int(state.range(0));
    std::vector<uint32_t> target = Layer(kW, kH, Visible::All);
    for (uint32_t& p : target) p |= 0xff000000u;
    const RasterImage image(frame.w, frame.h, frame.pixels);
    const RasterRect all{0, 0, kW, kH};
    std::vector<RasterCall> calls;
    for (const Placement& p : frame.copies) {
        RasterCall c;
        c.op = RasterCall::Op::Copy;
        c.image = &image;
        c.sw = float(frame.w), c.sh = float(frame.h);
        c.dx = p.x, c.dy = p.y, c.dw = p.w, c.dh = p.h;
        c.angle = p.angle, c.pivotX = p.w / 2, c.pivotY = p.h / 2;
        c.clip = all;
        calls.push_back(c);
    }
    if (!frame.triangles.empty()) {
        RasterCall c;
        c.op = RasterCall::Op::Triangles;
        c.image = frame.textured ? &image : nullptr;
        c.vertices = frame.triangles.data();
        c.count = uint32_t(frame.triangles.size());
        c.clip = all;
        calls.push_back(c);
    }
    Rasterizer raster(threads);
    const RasterTarget t{target.data(), kW, kH, kW * 4};
    raster.Draw(t, calls, {&all, 1});
    const long before = g_allocations;
    for (auto _ : state) {
        raster.Draw(t, calls, {&all, 1});
        benchmark::DoNotOptimize(target.data());
    }
    CountAllocations(state, before);
}

void RunSdl(benchmark::State& state, const Frame& frame) {
    std::vector<uint32_t> start = Layer(kW, kH, Visible::All);
    for (uint32_t& p : start) p |= 0xff000000u;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(start.data(), kW, kH, 32, kW * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, frame.w, frame.h);
    SDL_UpdateTexture(texture, nullptr, frame.pixels.data(), frame.w * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    std::vector<SDL_Vertex> vertices;
    for (const RasterVertex& v : frame.triangles) {
        vertices.push_back({{v.x, v.y}, {v.r, v.g, v.b, v.a}, {v.u, v.v}});
    }
    for (auto _ : state) {
        for (const Placement& p : frame.copies) {
            const SDL_FRect dest{p.x, p.y, p.w, p.h};
            const SDL_FPoint middle{p.w / 2, p.h / 2};
            SDL_RenderCopyExF(renderer, texture, nullptr, &dest, p.angle, &middle, SDL_FLIP_NONE);
        }
        if (!vertices.empty()) {
            SDL_RenderGeometry(renderer, frame.textured ? texture : nullptr, vertices.data(),
                               int(vertices.size()), nullptr, 0);
        }
        SDL_RenderFlush(renderer);
    }
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

void Register(const std::string& name, const Frame& frame) {
    benchmark::RegisterBenchmark(("Raster" + name).c_str(),
                                 [frame](benchmark::State& s) { RunRaster(s, frame); })
        ->ArgName("threads")
        ->Arg(1)
        ->Arg(4)
        ->Unit(benchmark::kMicrosecond);
    if (!frame.pixels.empty()) {
        benchmark::RegisterBenchmark(("Sdl" + name).c_str(), [frame](benchmark::State& s) {
            RunSdl(s, frame);
        })->Unit(benchmark::kMicrosecond);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Register("Empty", Frame{});
    Register("UnscaledBlend", LayerFrame(kW, kH, Visible::All));
    Register("ScaledBlend", LayerFrame(700, 1244, Visible::All));
    Register("UnscaledQuarter", LayerFrame(kW, kH, Visible::MiddleColumns));
    Register("ScaledQuarter", LayerFrame(700, 1244, Visible::MiddleColumns));
    Register("UnscaledQuarterRows", LayerFrame(kW, kH, Visible::MiddleRows));
    Register("TurnedBlend", LayerFrame(700, 1244, Visible::All, 10));
    Register("Sprites", SpriteFrame());
    Register("Particles", ParticleFrame(false));
    Register("TexturedParticles", ParticleFrame(true));
    return RunBenchmarksWithRatios(
        argc, argv,
        {{"RasterUnscaledQuarter/threads:1", "RasterUnscaledBlend/threads:1", 0.3},
         {"RasterUnscaledQuarterRows/threads:1", "RasterUnscaledBlend/threads:1", 0.3},
         {"RasterScaledQuarter/threads:1", "RasterScaledBlend/threads:1", 0.3}},
        {{"RasterUnscaledBlend/threads:1", "RasterEmpty/threads:1", 350e3},
         {"RasterScaledBlend/threads:1", "RasterEmpty/threads:1", 1000e3}});
}
