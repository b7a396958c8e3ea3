/*
 * Finds each row's span of pixels with alpha above 0 and whether the whole row is opaque, and
 * keeps counts of both kinds of row so that opaque() and transparent() read no pixels. The
 * constructor scans every row once; Rewrite changes pixels in place and then has Rescan look at
 * the rows it touched.
 */
#include "raster/raster_image.h"

#include <utility>

namespace {

bool Usable(int width, int height) {
    return width > 0 && height > 0 && int64_t(width) * height <= RasterImage::kMostTexels;
}

bool OpaqueRow(const uint32_t* p, int x0, int x1) {
    for (int x = x0; x < x1; ++x)
        if ((p[x] >> 24) != 255) return false;
    return true;
}

}  // namespace

RasterImage::RasterImage(int width, int height, std::vector<uint32_t> pixels)
    : width_(Usable(width, height) ? width : 0),
      height_(Usable(width, height) ? height : 0),
      pixels_(std::move(pixels)) {
    const size_t count = static_cast<size_t>(width_) * height_;
    if (pixels_.size() != count) pixels_.assign(count, 0);
    // Fresh spans are empty and not opaque, so the first ScanRow takes nothing off counts that
    // start at 0.
    spans_.resize(height_);
    for (int y = 0; y < height_; ++y) ScanRow(y, false, 0, width_);
}

void RasterImage::ScanRow(int y, bool wasOpaque, int x0, int x1) {
    Span& s = spans_[y];
    // The row's old share leaves the counts before its span is overwritten, or a rescan would
    // count it twice.
    opaqueRows_ -= s.opaque;
    visibleRows_ -= s.begin < s.end;
    const uint32_t* p = row(y);
    int begin = 0, end = width_;
    while (begin < end && (p[begin] >> 24) == 0) ++begin;
    while (end > begin && (p[end - 1] >> 24) == 0) --end;
    // A row that was opaque stays so when its new part is; another is looked at whole (a transparent
    // pixel is usually met at once).
    const bool opaque =
        begin == 0 && end == width_ && (wasOpaque ? OpaqueRow(p, x0, x1) : OpaqueRow(p, 0, width_));
    s = {begin, end, opaque};
    opaqueRows_ += opaque;
    visibleRows_ += begin < end;
}

void RasterImage::Rescan(int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y) ScanRow(y, spans_[y].opaque, x0, x1);
}

size_t RasterImage::bytes() const {
    return pixels_.capacity() * sizeof(uint32_t) + spans_.capacity() * sizeof(Span);
}
