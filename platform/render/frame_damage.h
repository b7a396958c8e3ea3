#pragma once
// FrameDamage: the part of the output in which a frame can differ from the frame drawn before it, so
// that only that part is drawn again onto the kept picture.
//
// A frame is given as its draw calls in drawing order, each with a key (everything that decides its
// pixels: the texture and its revision, regions, colour, blending, transform, clip) and the output
// pixels it can touch. When both frames have as many calls, they are compared place by place;
// otherwise the equal calls at the start and at the end are matched and the rest differ. The damage is
// the bounding box of what the differing calls of both frames touch: outside it, every pixel is drawn
// by the same calls in the same order as before, so it keeps its colour.
//
// A call whose pixels change when a clip cuts it (SDL scales a cut copy afresh) and which the damage
// cuts makes the damage grow over all of it, so that the damaged part is drawn exactly as a whole
// frame would draw it.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "resources/texture.h"

// Whole output pixels [x0, x1) × [y0, y1).
struct DamageRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    int64_t area() const { return empty() ? 0 : int64_t(x1 - x0) * (y1 - y0); }
    bool Intersects(const DamageRect& o) const;
    bool Contains(const DamageRect& o) const;
    DamageRect Intersection(const DamageRect& o) const;
    // The bounding box of both (an empty rectangle adds nothing).
    void Add(const DamageRect& o);
    bool operator==(const DamageRect&) const = default;
};

class FrameDamage {
  public:
    // Above this share of the output, drawing all of it costs no more than cutting every call to it.
    static constexpr double kWholeShare = 0.6;

    struct Call {
        uint64_t key = 0;
        std::weak_ptr<Texture> texture;  // none for an untextured call
        DamageRect bounds;               // the output pixels it can touch
        bool cutExact = true;            // a clip cutting it leaves the pixels inside as they were
    };

    // Starts the calls of a new frame; `frameKey` stands for what the frame draws outside its calls (the
    // output's size, the letterbox and the background): a new one damages all of it.
    void Begin(int width, int height, uint64_t frameKey);
    void Add(Call call) { current_.push_back(std::move(call)); }
    const std::vector<Call>& calls() const { return current_; }

    // The damage of the frame begun against the last one finished: empty when nothing differs, none
    // when all of it must be drawn (no frame before, a new frame key, or damage over kWholeShare).
    std::optional<DamageRect> Damage() const;
    // The frame begun becomes the one the next frame is compared with.
    void Finish();
    // The next frame draws all of it (the kept picture is no longer the last frame finished).
    void Forget() { previousValid_ = false; }

  private:
    static bool Same(const Call& a, const Call& b);

    std::vector<Call> previous_, current_;
    int width_ = 0, height_ = 0;
    uint64_t frameKey_ = 0, previousKey_ = 0;
    bool previousValid_ = false;
};
