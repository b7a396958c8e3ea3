/*
 * Packs one bit per pixel, row by row, into 64-bit words; the constructor from pixels first
 * delegates to the empty one, which sizes and zeroes the words.
 */
#include "resources/alpha_mask.h"

#include <algorithm>

namespace {
size_t PixelCount(int width, int height) {
    return width > 0 && height > 0 ? static_cast<size_t>(width) * static_cast<size_t>(height) : 0;
}
}  // namespace

AlphaMask::AlphaMask(int width, int height)
    : width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      bits_((PixelCount(width, height) + 63) / 64, 0) {}

AlphaMask::AlphaMask(std::span<const uint8_t> rgba, int width, int height, uint8_t threshold)
    : AlphaMask(width, height) {
    const size_t count = std::min(PixelCount(width_, height_), rgba.size() / 4);
    for (size_t i = 0; i < count; ++i)
        if (rgba[i * 4 + 3] >= threshold) bits_[i / 64] |= uint64_t{1} << (i % 64);
}

bool AlphaMask::At(int column, int row) const {
    if (column < 0 || row < 0 || column >= width_ || row >= height_) return false;
    const size_t i = static_cast<size_t>(row) * static_cast<size_t>(width_) + static_cast<size_t>(column);
    // With width 10, column 3 of row 7 is pixel 73: word 1, bit 9.
    return (bits_[i / 64] >> (i % 64)) & 1;
}
