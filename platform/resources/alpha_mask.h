#pragma once
// AlphaMask: one bit per pixel of a picture, set where the pixel's alpha reaches a threshold. It keeps a
// picture's shape (where a burst may sparkle) at 1/32 of the picture's decoded size.
#include <cstdint>
#include <span>
#include <vector>

class AlphaMask {
  public:
    AlphaMask() = default;
    // `rgba` holds width × height × 4 bytes, top row first; missing bytes count as transparent.
    AlphaMask(std::span<const uint8_t> rgba, int width, int height, uint8_t threshold);
    // A mask of width × height with no bit set.
    AlphaMask(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // Whether the pixel at (column, row), row 0 at the top, reached the threshold; false outside.
    bool At(int column, int row) const;
    size_t bytes() const { return bits_.size() * sizeof(uint64_t); }

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint64_t> bits_;
};
