#pragma once
// Rasterizer: the game's own 2D drawing. It draws filled rectangles, textured quads (scaled, turned,
// mirrored, tinted) and textured triangle lists into an ARGB8888 picture, blended as SDL blends
// (straight alpha, not premultiplied).
//
// Every output pixel is worked out from the call and the pixel's own position alone, never from the
// clip or from the region being drawn: a frame drawn region by region, or band by band on several
// threads, has exactly the pixels of the frame drawn whole. That is what lets a frame be drawn again
// only where it changed.
//
// Rules, for every call:
// - A pixel belongs to a rectangle or a triangle when its centre (x + 0.5, y + 0.5) lies inside it
//   (left and top edges inside, right and bottom edges outside; a triangle edge shared by two triangles
//   gives each pixel to one of them only).
// - Quads sample their source at the pixel centre mapped into the source region: linearly between the
//   four nearest texels when drawing smoothly, else the nearest texel; never outside the source region
//   (its edge texels repeat).
// - Tint: the source colour is multiplied by (r, g, b) / 255 and its alpha by a / 255.
// - Blend::None writes the source; Blend::Blend: rgb = src.rgb × src.a + dst.rgb × (1 − src.a),
//   a = src.a + dst.a × (1 − src.a); Blend::Add: rgb = min(1, src.rgb × src.a + dst.rgb), a = dst.a.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>

#include "raster/raster_image.h"

// Output pixels [x0, x1) × [y0, y1).
struct RasterRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    // The pixels in both (empty when none).
    RasterRect Intersection(const RasterRect& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    bool operator==(const RasterRect&) const = default;
};

// Where a batch draws: `width` × `height` ARGB8888 pixels, `pitch` bytes from one row to the next (an
// SDL surface's pixels), standing for the output pixels from (x, y): a target can be a part of the
// output that calls and regions are given in.
struct RasterTarget {
    uint32_t* pixels = nullptr;
    int width = 0, height = 0, pitch = 0;
    int x = 0, y = 0;
};

enum class RasterBlend : uint8_t { None, Blend, Add };

// A triangle corner: output pixels, colour, and texture coordinates (0 to 1 across the whole image).
// The layout of SDL_Vertex (and of the engine's DrawVertex).
struct RasterVertex {
    float x = 0, y = 0;
    uint8_t r = 255, g = 255, b = 255, a = 255;
    float u = 0, v = 0;
};

struct RasterCall {
    enum class Op : uint8_t { Fill, Copy, Triangles };
    Op op = Op::Fill;
    RasterBlend blend = RasterBlend::Blend;
    uint8_t r = 255, g = 255, b = 255, a = 255;  // Copy: the tint; Fill: the colour
    RasterRect clip;                             // nothing outside it is touched
    // Copy and Triangles: the texture; null draws plain white (tinted, or in the vertices' colours).
    const RasterImage* image = nullptr;
    // Copy: the source region in texels of `image`.
    float sx = 0, sy = 0, sw = 0, sh = 0;
    // Fill and Copy: the destination rectangle in output pixels.
    float dx = 0, dy = 0, dw = 0, dh = 0;
    // Copy: turned by `angle` degrees clockwise about (dx + pivotX, dy + pivotY), mirrored within the
    // destination rectangle (before the turn).
    double angle = 0;
    float pivotX = 0, pivotY = 0;
    bool flipX = false, flipY = false;
    // Triangles: `count` vertices, three per triangle (a trailing one or two are ignored).
    const RasterVertex* vertices = nullptr;
    uint32_t count = 0;
};

class Rasterizer {
  public:
    // `threads`: how many threads share a large region (band by band); 0 takes the cores the process may run
    // on, at most 4. `smooth`: quads and triangles sample linearly rather than the nearest texel.
    explicit Rasterizer(int threads = 0, bool smooth = true);
    ~Rasterizer();
    Rasterizer(const Rasterizer&) = delete;
    Rasterizer& operator=(const Rasterizer&) = delete;

    // Draws the calls in order, each inside its clip, and only inside the regions (which do not
    // overlap) and the target. One thread at a time: the working rows are the rasterizer's own.
    void Draw(const RasterTarget& target, std::span<const RasterCall> calls,
              std::span<const RasterRect> regions);

    // The colours a Copy `call` gives the output pixels of `area`, before they are tinted and blended
    // (transparent where it draws nothing), as a picture of `area`'s size. Drawing that picture unscaled
    // at (area.x0, area.y0), with the call's clip, tint and blending (Blend or Add), gives every pixel of
    // `area` exactly the bytes the call gives it, at a fraction of the cost of sampling again: a copy that
    // stays where it is from frame to frame is sampled once.
    RasterImage Sample(const RasterCall& call, const RasterRect& area);
    // `call` drawing `samples` (taken by Sample over `area`) in place of its own picture.
    static RasterCall FromSamples(const RasterCall& call, const RasterImage& samples, const RasterRect& area);

  private:
    struct Workers;
    std::unique_ptr<Workers> workers_;
    bool smooth_;
};
