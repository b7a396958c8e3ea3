/*
 * Test pixels are made as packed 32-bit values with alpha in the top byte, wrapped in pictures by
 * the tests and drawn through calls built by CopyCall and FillCall. DrawAll runs such calls on a
 * Canvas, while SdlReference takes a copy of the starting canvas and draws the same calls one at a
 * time. Its result may be read only after Finish, and WithinTolerance then compares the two. Calls
 * and targets merely point at pictures and pixels, so those must outlive them.
 */
#pragma once
// Pictures and targets for the rasterizer tests, and SDL's own software renderer drawing the same calls
// for comparison.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "raster/rasterizer.h"

// A target of its own pixels.
struct Canvas {
    int width, height;
    std::vector<uint32_t> pixels;

    Canvas(int w, int h, uint32_t fill = 0) : width(w), height(h), pixels(size_t(w) * h, fill) {}
    // Borrows the pixel buffer: resizing or replacing `pixels` makes an earlier target invalid.
    // The pitch is in bytes, hence the factor 4.
    RasterTarget target() { return {pixels.data(), width, height, width * 4}; }
    // Coordinates are not checked, so callers must stay inside the canvas.
    uint32_t at(int x, int y) const { return pixels[size_t(y) * width + x]; }
    RasterRect whole() const { return {0, 0, width, height}; }
};

// A picture of random pixels (alpha from `minAlpha` up) from a fixed seed.
inline std::vector<uint32_t> NoisePixels(int w, int h, unsigned seed, int minAlpha = 0) {
    std::mt19937 rng(seed);
    // The standard fixes the generator's sequence but not how a distribution uses it, so the same
    // seed may give other pixels with another standard library. Expected colours have to be read
    // from the picture, not written down as constants.
    std::uniform_int_distribution<int> byte(0, 255), alpha(minAlpha, 255);
    std::vector<uint32_t> p(size_t(w) * h);
    for (uint32_t& v : p) v = (uint32_t(alpha(rng)) << 24) | (byte(rng) << 16) | (byte(rng) << 8) | byte(rng);
    return p;
}

// A smooth picture (gradients, so that linear filters of different precision stay close).
inline std::vector<uint32_t> GradientPixels(int w, int h) {
    std::vector<uint32_t> p(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Alpha climbs from 80 in the left column to 255 in the right one: for w = 64, x = 63
            // gives 80 + 175. The max keeps a picture one pixel wide or high from dividing by
            // zero.
            const uint32_t a = 80 + 175 * x / std::max(1, w - 1), r = 255 * y / std::max(1, h - 1);
            const uint32_t g = 255 - 255 * x / std::max(1, w - 1), b = 128;
            p[size_t(y) * w + x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    return p;
}

// A disc of colour in a transparent square (whose transparent pixels still carry a colour).
inline std::vector<uint32_t> DiscPixels(int side) {
    std::vector<uint32_t> p(size_t(side) * side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Measured from pixel centres. For side 24 the corner has 11.5² + 11.5² = 264.5,
            // beyond 12² = 144, while pixel (0, 12) has 132.5 and is inside.
            const double dx = x + 0.5 - side / 2.0, dy = y + 0.5 - side / 2.0;
            const bool inside = dx * dx + dy * dy < side * side / 4.0;
            const uint32_t r = 255 * x / side, g = 255 * y / side;
            p[size_t(y) * side + x] = (inside ? 0xff000000u : 0x00000000u) | (r << 16) | (g << 8) | 0x40;
        }
    }
    return p;
}

inline int ChannelDiff(uint32_t a, uint32_t b) {
    int most = 0;
    for (int s = 0; s < 32; s += 8)
        most = std::max(most, std::abs(int((a >> s) & 255) - int((b >> s) & 255)));
    return most;
}

// The largest difference of any channel between two canvases inside `area`, with where it is.
inline ::testing::AssertionResult WithinTolerance(const Canvas& ours, const Canvas& theirs, int tolerance,
                                                  RasterRect area) {
    // Stops at the first pixel, row by row, that exceeds the tolerance, so the place reported need
    // not be the worst one. The area must lie within both canvases.
    for (int y = area.y0; y < area.y1; ++y) {
        for (int x = area.x0; x < area.x1; ++x) {
            if (ChannelDiff(ours.at(x, y), theirs.at(x, y)) > tolerance) {
                return ::testing::AssertionFailure() << "at (" << x << ", " << y << ") ours " << std::hex
                                                     << ours.at(x, y) << " SDL's " << theirs.at(x, y);
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// SDL's software renderer drawing onto a copy of a canvas.
class SdlReference {
  public:
    explicit SdlReference(const Canvas& start) : canvas_(start) {
        // The surface uses canvas_'s own memory instead of a copy, so SDL's drawing lands directly
        // in canvas_, whose vector must not be reallocated while the surface exists.
        surface_ = SDL_CreateRGBSurfaceWithFormatFrom(canvas_.pixels.data(), canvas_.width, canvas_.height,
                                                      32, canvas_.width * 4, SDL_PIXELFORMAT_ARGB8888);
        // Null on failure, which ok() reports; check it before drawing.
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
    }
    ~SdlReference() {
        // Textures go first because destroying the renderer would free them as well, and the
        // surface goes last because the renderer draws into it. The pixels belong to canvas_ and
        // are not freed with the surface.
        for (SDL_Texture* t : textures_) SDL_DestroyTexture(t);
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    bool ok() const { return renderer_ != nullptr; }

    void Draw(const RasterCall& call, bool smooth) {
        // SDL wants a width and height where the call has a far corner. The clip stays set in the
        // renderer, so it is renewed for each call.
        const SDL_Rect clip{call.clip.x0, call.clip.y0, call.clip.x1 - call.clip.x0,
                            call.clip.y1 - call.clip.y0};
        SDL_RenderSetClipRect(renderer_, &clip);
        const SDL_BlendMode mode = Mode(call.blend);
        const SDL_FRect dst{call.dx, call.dy, call.dw, call.dh};
        if (call.op == RasterCall::Op::Fill) {
            SDL_SetRenderDrawBlendMode(renderer_, mode);
            SDL_SetRenderDrawColor(renderer_, call.r, call.g, call.b, call.a);
            SDL_RenderFillRectF(renderer_, &dst);
            return;
        }
        // Whatever is not a fill is handled as a copy, so the call must have an image; triangles
        // cannot be compared here.
        const RasterImage& image = *call.image;
        SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                                 SDL_TEXTUREACCESS_STATIC, image.width(), image.height());
        // Kept until the destructor, because SDL may queue the copy and read the texture only when
        // the queue is flushed.
        textures_.push_back(texture);
        // Passing row 0 with a pitch of one width relies on the picture's rows lying one after
        // another without padding.
        SDL_UpdateTexture(texture, nullptr, image.row(0), image.width() * 4);
        SDL_SetTextureBlendMode(texture, mode);
        SDL_SetTextureColorMod(texture, call.r, call.g, call.b);
        SDL_SetTextureAlphaMod(texture, call.a);
        SDL_SetTextureScaleMode(texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        // SDL takes the source in whole texels, so fractions are cut off: 3.5 becomes 3. Only
        // calls with a whole-numbered source are comparable.
        const SDL_Rect src{int(call.sx), int(call.sy), int(call.sw), int(call.sh)};
        const SDL_FPoint centre{call.pivotX, call.pivotY};
        const int flip = (call.flipX ? SDL_FLIP_HORIZONTAL : 0) | (call.flipY ? SDL_FLIP_VERTICAL : 0);
        SDL_RenderCopyExF(renderer_, texture, &src, &dst, call.angle, &centre, SDL_RendererFlip(flip));
    }
    const Canvas& Finish() {
        // Carries out any drawing still queued; before this the canvas may lack the latest calls.
        // The reference returned lasts as long as this object.
        SDL_RenderPresent(renderer_);
        return canvas_;
    }

  private:
    static SDL_BlendMode Mode(RasterBlend blend) {
        switch (blend) {
            case RasterBlend::None:
                return SDL_BLENDMODE_NONE;
            case RasterBlend::Blend:
                return SDL_BLENDMODE_BLEND;
            case RasterBlend::Add:
                return SDL_BLENDMODE_ADD;
        }
        return SDL_BLENDMODE_NONE;
    }
    Canvas canvas_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::vector<SDL_Texture*> textures_;
};

inline RasterCall CopyCall(const RasterImage& image, float dx, float dy, float dw, float dh,
                           RasterRect clip) {
    RasterCall c;
    c.op = RasterCall::Op::Copy;
    c.image = &image;
    // The source is the whole picture. Tint, blend, angle and flips keep RasterCall's defaults
    // until the caller changes them.
    c.sw = float(image.width()), c.sh = float(image.height());
    c.dx = dx, c.dy = dy, c.dw = dw, c.dh = dh;
    c.clip = clip;
    return c;
}

inline RasterCall FillCall(float dx, float dy, float dw, float dh, uint32_t argb, RasterRect clip) {
    RasterCall c;
    c.op = RasterCall::Op::Fill;
    // 0x80ff0000 becomes a = 128, r = 255, g = 0 and b = 0.
    c.a = argb >> 24, c.r = (argb >> 16) & 255, c.g = (argb >> 8) & 255, c.b = argb & 255;
    c.dx = dx, c.dy = dy, c.dw = dw, c.dh = dh;
    c.clip = clip;
    return c;
}

// Draws `calls` onto `canvas` as one region with a rasterizer of `threads` threads.
inline void DrawAll(Canvas& canvas, const std::vector<RasterCall>& calls, int threads = 1,
                    bool smooth = true) {
    Rasterizer r(threads, smooth);
    // A named variable, because the region is passed by address and has to live through the call.
    const RasterRect whole = canvas.whole();
    r.Draw(canvas.target(), calls, {&whole, 1});
}
