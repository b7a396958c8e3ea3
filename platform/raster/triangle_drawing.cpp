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

// The texel of `image` at texture coordinates (u, v).
uint32_t Sample(const RasterImage& image, double u, double v, bool smooth) {
    const TexelPosition tu = PlaceTexel(u * image.width() - 0.5, 0, image.width());
    const TexelPosition tv = PlaceTexel(v * image.height() - 0.5, 0, image.height());
    if (!smooth) return image.row(tv.nearest)[tu.nearest];
    const uint32_t* r0 = image.row(tv.first);
    const uint32_t* r1 = image.row(tv.second);
    return MixPixels(MixPixels(r0[tu.first], r1[tu.first], tv.weight),
                     MixPixels(r0[tu.second], r1[tu.second], tv.weight), tu.weight);
}

uint8_t Interpolate(double w0, double w1, double w2, double inverseArea, uint8_t c0, uint8_t c1, uint8_t c2) {
    const double c = (w0 * c0 + w1 * c1 + w2 * c2) * inverseArea;
    return static_cast<uint8_t>(std::clamp(std::floor(c + 0.5), 0.0, 255.0));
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
    // The weight of each corner is the edge opposite it.
    const Edge e0(p1, p2), e1(p2, p0), e2(p0, p1);

    // Pixels whose centre (256 x + 128) lies within the corners' bounds.
    const int64_t minX = std::min({p0.x, p1.x, p2.x}), maxX = std::max({p0.x, p1.x, p2.x});
    const int64_t minY = std::min({p0.y, p1.y, p2.y}), maxY = std::max({p0.y, p1.y, p2.y});
    const int64_t x0 = std::max<int64_t>(cut.x0, -FloorDiv(-(minX - kSub / 2), kSub));
    const int64_t x1 = std::min<int64_t>(cut.x1, FloorDiv(maxX - kSub / 2, kSub) + 1);
    const int64_t y0 = std::max<int64_t>(cut.y0, -FloorDiv(-(minY - kSub / 2), kSub));
    const int64_t y1 = std::min<int64_t>(cut.y1, FloorDiv(maxY - kSub / 2, kSub) + 1);
    if (x0 >= x1 || y0 >= y1) return;

    const RasterVertex &a = *p0.v, &b = *p1.v, &c = *p2.v;
    const bool oneColour = VertexColour(a) == VertexColour(b) && VertexColour(a) == VertexColour(c);
    const bool oneTexel = !call.image || (a.u == b.u && a.u == c.u && a.v == b.v && a.v == c.v);
    const bool sampled = call.image && call.image->width() > 0 && call.image->height() > 0;
    if (call.image && !sampled) return;
    const uint32_t texel = sampled && oneTexel ? Sample(*call.image, a.u, a.v, smooth) : 0xffffffffu;
    const double inverse = 1.0 / static_cast<double>(twice);
    if (oneColour && oneTexel) {
        const uint32_t colour = TintPixel(texel, VertexColour(a));
        if (call.blend != RasterBlend::None && (colour >> 24) == 0) return;
    }
    scratch.Reserve(static_cast<int>(x1 - x0), 0);
    uint32_t* row = scratch.sampled.data();

    for (int64_t y = y0; y < y1; ++y) {
        const int64_t py = y * kSub + kSub / 2, px = x0 * kSub + kSub / 2;
        int64_t begin = x0, end = x1;
        // Each edge keeps E >= least, E growing by 256 a per pixel.
        for (const Edge* e : {&e0, &e1, &e2}) {
            const int64_t at = e->At(px, py), step = e->a * kSub;
            if (step == 0) {
                if (at < e->least) end = begin;
            } else if (step > 0) {
                begin = std::max(begin, x0 - FloorDiv(-(e->least - at), step));
            } else {
                end = std::min(end, x0 + FloorDiv(at - e->least, -step) + 1);
            }
        }
        if (begin >= end) continue;
        uint32_t* d = TargetRow(target, static_cast<int>(y)) + begin;
        const int count = static_cast<int>(end - begin);
        if (oneColour && oneTexel) {
            FillRow(call.blend, d, TintPixel(texel, VertexColour(a)), count);
            continue;
        }
        const int64_t qx = begin * kSub + kSub / 2;
        int64_t w0 = e0.At(qx, py), w1 = e1.At(qx, py), w2 = e2.At(qx, py);
        for (int i = 0; i < count; ++i, w0 += e0.a * kSub, w1 += e1.a * kSub, w2 += e2.a * kSub) {
            const double f0 = double(w0), f1 = double(w1), f2 = double(w2);
            uint32_t colour = texel;
            if (!oneTexel) {
                colour = Sample(*call.image, (f0 * a.u + f1 * b.u + f2 * c.u) * inverse,
                                (f0 * a.v + f1 * b.v + f2 * c.v) * inverse, smooth);
            }
            const uint32_t shade = oneColour ? VertexColour(a)
                                             : PackArgb(Interpolate(f0, f1, f2, inverse, a.a, b.a, c.a),
                                                        Interpolate(f0, f1, f2, inverse, a.r, b.r, c.r),
                                                        Interpolate(f0, f1, f2, inverse, a.g, b.g, c.g),
                                                        Interpolate(f0, f1, f2, inverse, a.b, b.b, c.b));
            row[i] = TintPixel(colour, shade);
        }
        CombineRow(call.blend, d, row, count);
    }
}

}  // namespace

void DrawTriangles(const RasterTarget& target, const RasterCall& call, const RasterRect& cut, bool smooth,
                   RasterScratch& scratch) {
    if (!call.vertices) return;
    for (uint32_t i = 0; i + 2 < call.count; i += 3) {
        DrawTriangle(target, call, call.vertices + i, cut, smooth, scratch);
    }
}
