#pragma once
// RasterImage: a picture the rasterizer draws from: ARGB8888 pixels (0xAARRGGBB in a 32-bit word, the
// alpha not premultiplied), top row first, with each row's span of visible pixels, so that the
// transparent parts of a picture cost nothing to draw.
#include <cstddef>
#include <cstdint>
#include <vector>

// `count` RGBA8 pixels (the bytes R, G, B, A) as ARGB8888 words.
void ArgbFromRgba(uint32_t* out, const uint8_t* rgba, int count);

class RasterImage {
  public:
    // `pixels` holds width × height words (a buffer of another size is replaced by transparent pixels).
    // A picture of more than kMostTexels texels is left empty (0 × 0).
    static constexpr int64_t kMostTexels = int64_t(1) << 30;
    RasterImage(int width, int height, std::vector<uint32_t> pixels);

    int width() const { return width_; }
    int height() const { return height_; }
    const uint32_t* row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }
    // The pixels of row y whose alpha is above 0 lie in [spanBegin(y), spanEnd(y)); equal for a row
    // with none.
    int spanBegin(int y) const { return spans_[y].begin; }
    int spanEnd(int y) const { return spans_[y].end; }
    // Every pixel has alpha 255.
    bool opaque() const { return height_ > 0 && opaqueRows_ == height_; }
    // No pixel has alpha above 0 (so blending or adding it changes nothing).
    bool transparent() const { return visibleRows_ == 0; }
    // Bytes held (pixels and spans).
    size_t bytes() const;

    // Brings a part of the picture up to date: for each row y in [y0, y1), `write(y, p)` writes the
    // pixels of columns [x0, x1) from p (the row's pixel x0); then those rows' spans and the picture's
    // flags are worked out again. The part must lie inside the picture.
    template <typename Write>
    void Rewrite(int x0, int y0, int x1, int y1, Write write) {
        for (int y = y0; y < y1; ++y) write(y, pixels_.data() + static_cast<size_t>(y) * width_ + x0);
        Rescan(x0, y0, x1, y1);
    }

  private:
    // The spans of rows [y0, y1) and the counts, after columns [x0, x1) of those rows changed.
    void Rescan(int x0, int y0, int x1, int y1);
    // Row y's span of visible pixels, and whether all of it is opaque (`opaque`: it was, and columns
    // [x0, x1) alone changed), kept in the counts.
    void ScanRow(int y, bool wasOpaque, int x0, int x1);
    struct Span {
        int32_t begin = 0, end = 0;
        bool opaque = false;
    };
    int width_, height_;
    std::vector<uint32_t> pixels_;
    std::vector<Span> spans_;
    int opaqueRows_ = 0;   // rows whose every pixel has alpha 255
    int visibleRows_ = 0;  // rows with a pixel of alpha above 0
};
