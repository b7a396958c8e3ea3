#pragma once
// FrameDamage: the part of the output in which a frame can differ from the frame drawn before it, so
// that only that part is drawn again onto the kept picture.
//
// A frame is given as its draw calls in drawing order, each with a key (everything that decides its
// pixels: the texture and its revision, regions, colour, blending, transform, clip) and the output
// pixels it can touch. When both frames have as many calls, they are compared place by place;
// otherwise the equal calls at the start and at the end are matched and the rest differ. The damage
// covers what the differing calls of both frames touch, as a few rectangles that do not overlap:
// outside them, every pixel is drawn by the same calls in the same order as before, so it keeps its
// colour. (The rasterizer gives each pixel the colour of a whole draw however a region cuts a call.)
//
// The differing calls' bounds are merged greedily: two rectangles become their bounding box when they
// overlap or when the box costs little more to draw than both (a region has a fixed cost of its own),
// and the cheapest merges are made until at most kMaxRects are left.
#include <cstdint>
#include <memory>
#include <vector>

#include "resources/texture.h"

// Whole output pixels [x0, x1) × [y0, y1).
struct DamageRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    int64_t area() const { return empty() ? 0 : int64_t(x1 - x0) * (y1 - y0); }
    bool Intersects(const DamageRect& o) const;
    DamageRect Intersection(const DamageRect& o) const;
    // The bounding box of both (an empty rectangle adds nothing).
    void Add(const DamageRect& o);
    bool operator==(const DamageRect&) const = default;
};

class FrameDamage {
  public:
    // Above this share of the output, drawing all of it costs no more than cutting every call to it.
    static constexpr double kWholeShare = 0.6;
    // At most this many rectangles of damage.
    static constexpr size_t kMaxRects = 8;
    // What drawing one more region costs beside its pixels, in pixels drawn.
    static constexpr int64_t kRegionCost = 64 * 64;

    struct Call {
        uint64_t key = 0;
        std::weak_ptr<Texture> texture;  // none for an untextured call
        DamageRect bounds;               // the output pixels it can touch
    };

    // Starts the calls of a new frame; `frameKey` stands for what the frame draws outside its calls (the
    // output's size, the letterbox and the background): a new one damages all of it.
    void Begin(int width, int height, uint64_t frameKey);
    void Add(Call call) { current_.push_back(std::move(call)); }
    const std::vector<Call>& calls() const { return current_; }

    // The damage of the frame begun against the last one finished, in `rects` (none when nothing
    // differs, else rectangles inside the output that do not overlap). False when all of it must be
    // drawn: no frame before, a new frame key, or damage over kWholeShare.
    bool Damage(std::vector<DamageRect>& rects) const;
    // How many calls at the start of the frame begun are the same as the last frame's first calls (all
    // of them when nothing differs); 0 when the frames cannot be compared (no frame before, a new frame
    // key).
    size_t SamePrefix() const;
    // The frame begun becomes the one the next frame is compared with.
    void Finish();
    // The next frame draws all of it (the kept picture is no longer the last frame finished).
    void Forget() { previousValid_ = false; }

  private:
    static bool Same(const Call& a, const Call& b);
    // Adds `rect` to the damage, merged with the rectangles it overlaps or that are cheaper drawn with it.
    static void Merge(std::vector<DamageRect>& rects, DamageRect rect);

    std::vector<Call> previous_, current_;
    int width_ = 0, height_ = 0;
    uint64_t frameKey_ = 0, previousKey_ = 0;
    bool previousValid_ = false;
};
