#include "raster/raster_image.h"

#include <utility>

namespace {

bool Usable(int width, int height) {
    return width > 0 && height > 0 && int64_t(width) * height <= RasterImage::kMostTexels;
}

}  // namespace

RasterImage::RasterImage(int width, int height, std::vector<uint32_t> pixels)
    : width_(Usable(width, height) ? width : 0),
      height_(Usable(width, height) ? height : 0),
      pixels_(std::move(pixels)) {
    const size_t count = static_cast<size_t>(width_) * height_;
    if (pixels_.size() != count) pixels_.assign(count, 0);
    spans_.resize(height_);
    opaque_ = count > 0;
    for (int y = 0; y < height_; ++y) {
        const uint32_t* p = row(y);
        int begin = 0, end = width_;
        while (begin < end && (p[begin] >> 24) == 0) ++begin;
        while (end > begin && (p[end - 1] >> 24) == 0) --end;
        spans_[y] = {begin, end};
        if (begin < end) transparent_ = false;
        if (opaque_) {
            for (int x = 0; x < width_; ++x) {
                if ((p[x] >> 24) != 255) {
                    opaque_ = false;
                    break;
                }
            }
        }
    }
}

size_t RasterImage::bytes() const {
    return pixels_.capacity() * sizeof(uint32_t) + spans_.capacity() * sizeof(Span);
}
