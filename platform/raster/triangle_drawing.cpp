#include <algorithm>
#include <cmath>

#include "raster/call_drawing.h"
#include "raster/pixel_math.h"
#include "raster/pixel_rows.h"
#include "raster/texel_position.h"

namespace {

// Corners are placed on a grid of 1/256 pixel; farther out than this they are not drawn (so that the
// edge sums stay well inside 64 bits).
constexpr double kFarthest = 1 << 21;
constexpr int64_t kSub = 256;

struct Corner {
    int64_t x = 0, y = 0;
    const RasterVertex* v = nullptr;
};

// E(P) = a × P.x + b × P.y + c, at least `least` inside: 0 on a top or left edge, else 1, so that a
// pixel centre on an edge two triangles share belongs to one of them.
struct Edge {
    int64_t a = 0, b = 0, c = 0, least = 0;

    Edge(const Corner& from, const Corner& to) {
        a = from.y - to.y;
        b = to.x - from.x;
        c = -b * from.y - a * from.x;
        const bool topLeft = a > 0 || (a == 0 && b > 0);
        least = topLeft ? 0 : 1;
    }
    int64_t At(int64_t px, int64_t py) const { return a * px + b * py + c; }
};

int64_t FloorDiv(int64_t n, int64_t d) {
    return n / d - ((n % d != 0) && ((n < 0) != (d < 0)));
}

// An edge along the rows: its value at the first column of the row, the step from column to column and
// from row to row, and what it must reach inside.
struct EdgeWalk {
    int64_t at, step, down, least;
    double inverse;  // 1 / step

    EdgeWalk(const Edge& e, int64_t x, int64_t y)
        : at(e.At(x * kSub + kSub / 2, y * kSub + kSub / 2)),
          step(e.a * kSub),
          down(e.b * kSub),
          least(e.least),
          inverse(step != 0 ? 1.0 / static_cast<double>(step) : 0) {}

    // Narrows [begin, end) (columns from the first, 0) to where this edge lets pixels in.
    void Cut(int64_t& begin, int64_t& end) const {
        if (step == 0) {
            if (at < least) end = begin;
            return;
        }
        // The first k with at + step × k >= least (step > 0), or the first with at + step × k < least
        // (step < 0): estimated in doubles, then made exact.
        const double estimate = static_cast<double>(least - at) * inverse;
        int64_t k = static_cast<int64_t>(std::clamp(estimate, -1e15, 1e15));
        if (step > 0) {
            while (at + step * k < least) ++k;
            while (at + step * (k - 1) >= least) --k;
            begin = std::max(begin, k);
        } else {
            while (at + step * k >= least) ++k;
            while (at + step * (k - 1) < least) --k;
            end = std::min(end, k);
        }
    }
};

bool Place(const RasterVertex& v, Corner& corner) {
    if (!(std::abs(v.x) <= kFarthest) || !(std::abs(v.y) <= kFarthest)) return false;
    if (!std::isfinite(v.u) || !std::isfinite(v.v)) return false;
    corner.x = static_cast<int64_t>(std::floor(double(v.x) * kSub + 0.5));
    corner.y = static_cast<int64_t>(std::floor(double(v.y) * kSub + 0.5));
    corner.v = &v;
    return true;
}

uint32_t VertexColour(const RasterVertex& v) {
    return PackArgb(v.a, v.r, v.g, v.b);
}

// A value spread linearly across the triangle, in 1/65536ths: at pixel (x, y) it is
// at + dx × (x − x0) + dy × (y − y0), (x0, y0) being the first pixel of the triangle's bounds (not of the
// part drawn), so that every pixel's value is the same however the triangle is cut.
struct Plane {
    int64_t at = 0, dx = 0, dy = 0;

    int64_t Row(int64_t y, int64_t y0) const { return at + dy * (y - y0); }
};

// The corners as seen by the planes: places in pixels, relative to the first corner.
struct Shape {
    double x1, y1, x2, y2, area;  // corners 1 and 2 relative to corner 0, and twice the area
    double ox, oy;                // the anchor pixel's centre relative to corner 0

    // The plane through values a0, a1, a2 at the corners.
    Plane Through(double a0, double a1, double a2) const {
        constexpr double kOne = 65536, kSteepest = double(int64_t(1) << 36), kFarthestValue = 1e17;
        const double gx = ((a1 - a0) * y2 - (a2 - a0) * y1) / area;
        const double gy = ((a2 - a0) * x1 - (a1 - a0) * x2) / area;
        const auto fixed = [](double v, double limit) {
            return static_cast<int64_t>(std::clamp(std::floor(v + 0.5), -limit, limit));
        };
        return {fixed((a0 + gx * ox + gy * oy) * kOne, kFarthestValue), fixed(gx * kOne, kSteepest),
                fixed(gy * kOne, kSteepest)};
    }
};

uint32_t Byte(int64_t fixed) {
    return static_cast<uint32_t>(std::clamp<int64_t>((fixed + 32768) >> 16, 0, 255));
}

// A texel row or column index from a position in 1/65536 texels (texel i's centre at i): the first of
// the two texels a linear sample mixes, the weight of the second in 256ths, both kept in [0, size).
struct Tap {
    int32_t first, second;
    uint32_t weight;
};
Tap TapAt(int64_t fixed, int size) {
    const int64_t i = fixed >> 16;
    return {static_cast<int32_t>(std::clamp<int64_t>(i, 0, size - 1)),
            static_cast<int32_t>(std::clamp<int64_t>(i + 1, 0, size - 1)),
            static_cast<uint32_t>((fixed >> 8) & 255)};
}

// A texel position as 1/65536ths, kept well inside 64 bits.
int64_t FixedTexel(double p) {
    return static_cast<int64_t>(std::clamp(std::floor(p * 65536 + 0.5), -1e15, 1e15));
}

uint32_t SampleAt(const RasterImage& image, int64_t u, int64_t v, bool smooth) {
    if (!smooth) {
        const Tap tu = TapAt(u + 32768, image.width()), tv = TapAt(v + 32768, image.height());
        return image.row(tv.first)[tu.first];
    }
    const Tap tu = TapAt(u, image.width()), tv = TapAt(v, image.height());
    const uint32_t* r0 = image.row(tv.first);
    const uint32_t* r1 = image.row(tv.second);
    return MixPixels(MixPixels(r0[tu.first], r1[tu.first], tv.weight),
                     MixPixels(r0[tu.second], r1[tu.second], tv.weight), tu.weight);
}

void DrawTriangle(const RasterTarget& target, const RasterCall& call, const RasterVertex* v,
                  const RasterRect& cut, bool smooth, RasterScratch& scratch) {
    Corner p0, p1, p2;
    if (!Place(v[0], p0) || !Place(v[1], p1) || !Place(v[2], p2)) return;
    const auto area = [](const Corner& a, const Corner& b, const Corner& c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    };
    int64_t twice = area(p0, p1, p2);
    if (twice == 0) return;
    if (twice < 0) std::swap(p1, p2), twice = -twice;
    const Edge edges[3] = {{p1, p2}, {p2, p0}, {p0, p1}};

    // Pixels whose centre (256 x + 128) lies within the corners' bounds.
    const int64_t minX = std::min({p0.x, p1.x, p2.x}), maxX = std::max({p0.x, p1.x, p2.x});
    const int64_t minY = std::min({p0.y, p1.y, p2.y}), maxY = std::max({p0.y, p1.y, p2.y});
    const int64_t left = -FloorDiv(-(minX - kSub / 2), kSub), top = -FloorDiv(-(minY - kSub / 2), kSub);
    const int64_t x0 = std::max<int64_t>(cut.x0, left);
    const int64_t x1 = std::min<int64_t>(cut.x1, FloorDiv(maxX - kSub / 2, kSub) + 1);
    const int64_t y0 = std::max<int64_t>(cut.y0, top);
    const int64_t y1 = std::min<int64_t>(cut.y1, FloorDiv(maxY - kSub / 2, kSub) + 1);
    if (x0 >= x1 || y0 >= y1) return;

    const RasterVertex &a = *p0.v, &b = *p1.v, &c = *p2.v;
    const RasterImage* image = call.image;
    if (image && (image->width() <= 0 || image->height() <= 0)) return;
    const bool oneColour = VertexColour(a) == VertexColour(b) && VertexColour(a) == VertexColour(c);
    const bool oneTexel = !image || (a.u == b.u && a.u == c.u && a.v == b.v && a.v == c.v);

    const double unit = 1.0 / kSub;
    const Shape shape{double(p1.x - p0.x) * unit,           double(p1.y - p0.y) * unit,
                      double(p2.x - p0.x) * unit,           double(p2.y - p0.y) * unit,
                      double(twice) * unit * unit,          (left * kSub + kSub / 2 - p0.x) * unit,
                      (top * kSub + kSub / 2 - p0.y) * unit};
    Plane colour[4], u, w;
    uint32_t texel = 0xffffffffu;
    if (oneTexel) {
        if (image) {
            texel = SampleAt(*image, FixedTexel(a.u * double(image->width()) - 0.5),
                             FixedTexel(a.v * double(image->height()) - 0.5), smooth);
        }
    } else {
        const double iw = image->width(), ih = image->height();
        u = shape.Through(a.u * iw - 0.5, b.u * iw - 0.5, c.u * iw - 0.5);
        w = shape.Through(a.v * ih - 0.5, b.v * ih - 0.5, c.v * ih - 0.5);
    }
    if (oneColour && oneTexel) {
        const uint32_t solid = TintPixel(texel, VertexColour(a));
        if (call.blend != RasterBlend::None && (solid >> 24) == 0) return;
    }
    if (!oneColour) {
        const uint8_t RasterVertex::*channels[4] = {&RasterVertex::a, &RasterVertex::r, &RasterVertex::g,
                                                    &RasterVertex::b};
        for (int i = 0; i < 4; ++i) colour[i] = shape.Through(a.*channels[i], b.*channels[i], c.*channels[i]);
    }
    scratch.Reserve(static_cast<int>(x1 - x0), 0);
    uint32_t* row = scratch.sampled.data();

    EdgeWalk walks[3] = {{edges[0], x0, y0}, {edges[1], x0, y0}, {edges[2], x0, y0}};
    for (int64_t y = y0; y < y1; ++y) {
        int64_t from = 0, to = x1 - x0;
        for (EdgeWalk& e : walks) {
            e.Cut(from, to);
            e.at += e.down;
        }
        if (from >= to) continue;
        const int64_t begin = x0 + from, end = x0 + to;
        uint32_t* d = TargetRow(target, static_cast<int>(y)) + begin;
        const int count = static_cast<int>(end - begin);
        if (oneColour && oneTexel) {
            FillRow(call.blend, d, TintPixel(texel, VertexColour(a)), count);
            continue;
        }
        const int64_t k = begin - left;
        int64_t cu = u.Row(y, top) + u.dx * k, cv = w.Row(y, top) + w.dx * k;
        int64_t cc[4];
        for (int i = 0; i < 4; ++i) cc[i] = colour[i].Row(y, top) + colour[i].dx * k;
        const uint32_t shade = VertexColour(a);
        for (int i = 0; i < count; ++i) {
            const uint32_t sample = oneTexel ? texel : SampleAt(*image, cu, cv, smooth);
            const uint32_t tint =
                oneColour ? shade : PackArgb(Byte(cc[0]), Byte(cc[1]), Byte(cc[2]), Byte(cc[3]));
            row[i] = TintPixel(sample, tint);
            cu += u.dx, cv += w.dx;
            for (int j = 0; j < 4; ++j) cc[j] += colour[j].dx;
        }
        CombineRow(call.blend, d, row, count);
    }
}

}  // namespace

void DrawTriangles(const RasterTarget& target, const RasterCall& call, const RasterRect& cut, bool smooth,
                   RasterScratch& scratch) {
    if (!call.vertices) return;
    const float top = float(cut.y0) - 1, bottom = float(cut.y1) + 1;
    for (uint32_t i = 0; i + 2 < call.count; i += 3) {
        const RasterVertex* v = call.vertices + i;
        // Triangles wholly above or below the cut (most of them, for one band) are passed over at once.
        if ((v[0].y < top && v[1].y < top && v[2].y < top) ||
            (v[0].y > bottom && v[1].y > bottom && v[2].y > bottom)) {
            continue;
        }
        DrawTriangle(target, call, v, cut, smooth, scratch);
    }
}
