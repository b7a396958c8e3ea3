#pragma once
// Backdrop: the output with a frame's first calls drawn, kept while the frames that follow begin with
// the same calls, so that a frame whose changes all lie above them (a sparkle over the brides, a score
// counting up over the result screen) is drawn by copying the backdrop's pixels into its regions and
// drawing only the calls after them. The rasterizer gives each pixel the colour of its calls in order
// whatever was drawn before it is reached, so the pixels are those of drawing every call.
//
// The first calls are taken once at least kLeastCalls of the frame's items have stayed the same in two
// frames running (and some item above them changed); they are let go as soon as a frame changes one of
// them, and taken again when the frames settle.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "raster/rasterizer.h"

class Backdrop {
  public:
    static constexpr size_t kLeastCalls = 8;

    // A new frame whose first `same` items are the same as the last frame's (FrameDamage::SamePrefix).
    void Note(size_t same);
    // Draws `calls` (the first `lead` of them the background and letterbox, the rest the frame's items)
    // inside `regions` of `target`, from the backdrop where it holds their first calls.
    void Draw(Rasterizer& raster, const RasterTarget& target, std::span<const RasterCall> calls, size_t lead,
              std::span<const RasterRect> regions);
    // How many frames were drawn from it.
    uint64_t uses() const { return uses_; }

  private:
    std::vector<uint32_t> pixels_;
    int width_ = 0, height_ = 0;
    size_t held_ = 0;  // the items drawn into it after the lead (0: none held)
    size_t same_ = 0, lastSame_ = 0;
    uint64_t uses_ = 0;
};
