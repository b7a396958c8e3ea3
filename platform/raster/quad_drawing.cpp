#include <algorithm>
#include <cmath>

#include "raster/call_drawing.h"
#include "raster/convex_spans.h"
#include "raster/pixel_cover.h"
#include "raster/pixel_math.h"
#include "raster/pixel_rows.h"
#include "raster/texel_position.h"
#include "raster/value_plane.h"

namespace {

// What a copy draws from: the picture (plain white for none), its source region (in texels, and the
// texels of it inside the picture), and the tint.
struct QuadSource {
    const RasterImage* image = nullptr;
    int tx0 = 0, ty0 = 0, tx1 = 0, ty1 = 0;  // the source region's texels, inside the picture
    double sx = 0, sy = 0, sw = 0, sh = 0;
    uint32_t tint = 0xffffffffu;
};

// Spans at least this long have the rows after next prefetched: shorter ones sit in few cache lines.
constexpr int kPrefetchedPixels = 64;

const RasterImage& White() {
    static const RasterImage white(1, 1, {0xffffffffu});
    return white;
}

bool Finite(const RasterCall& c) {
    for (double v : {double(c.sx), double(c.sy), double(c.sw), double(c.sh), double(c.dx), double(c.dy),
                     double(c.dw), double(c.dh), double(c.pivotX), double(c.pivotY), c.angle}) {
        if (!std::isfinite(v)) return false;
    }
    return true;
}

// False when the call draws nothing at all.
bool SetUpSource(const RasterCall& call, QuadSource& q) {
    if (!Finite(call) || !(call.dw > 0) || !(call.dh > 0)) return false;
    q.tint = PackArgb(call.a, call.r, call.g, call.b);
    if (call.blend != RasterBlend::None && call.a == 0) return false;
    q.image = call.image ? call.image : &White();
    if (call.blend != RasterBlend::None && q.image->transparent()) return false;
    if (call.image) {
        q.sx = call.sx, q.sy = call.sy, q.sw = call.sw, q.sh = call.sh;
    } else {
        q.sx = 0, q.sy = 0, q.sw = 1, q.sh = 1;
    }
    if (!(q.sw > 0) || !(q.sh > 0)) return false;
    const auto cut = [](double from, double to, int size) {
        return std::pair{static_cast<int>(std::clamp(std::floor(from), 0.0, double(size))),
                         static_cast<int>(std::clamp(std::ceil(to), 0.0, double(size)))};
    };
    std::tie(q.tx0, q.tx1) = cut(q.sx, q.sx + q.sw, q.image->width());
    std::tie(q.ty0, q.ty1) = cut(q.sy, q.sy + q.sh, q.image->height());
    return q.tx0 < q.tx1 && q.ty0 < q.ty1;
}

// The angle in degrees as an exact cosine and sine for the quarter turns.
void Turn(double angle, double& c, double& s) {
    const double a = std::fmod(angle, 360.0) + (angle < 0 ? 360.0 : 0.0);
    if (a == 0 || a == 360) {
        c = 1, s = 0;
    } else if (a == 90) {
        c = 0, s = 1;
    } else if (a == 180) {
        c = -1, s = 0;
    } else if (a == 270) {
        c = 0, s = -1;
    } else {
        const double r = a * (M_PI / 180.0);
        c = std::cos(r), s = std::sin(r);
    }
}

// The sampled source colours `row` (tinted here) blended into target pixels.
void Emit(const RasterCall& call, const QuadSource& q, uint32_t* d, const uint32_t* row, int count,
          RasterScratch& scratch) {
    if (q.tint == 0xffffffffu) {
        const bool opaque = q.image->opaque() && call.blend == RasterBlend::Blend;
        CompositeRow(opaque ? RasterBlend::None : call.blend, d, row, count);
        return;
    }
    uint32_t* tinted = scratch.tinted.data();
    if ((q.tint & 0x00ffffffu) == 0x00ffffffu) {
        FadeRow(tinted, row, count, q.tint >> 24);
    } else {
        TintRow(tinted, row, count, q.tint);
    }
    CompositeRow(call.blend, d, tinted, count);
}

// The first index in [begin, end) for which `pred` is false, `pred` being true on a prefix.
// Halves the range without branches (they would mostly be mispredicted).
template <typename Pred>
int FirstFalse(int begin, int end, Pred pred) {
    int base = begin, length = end - begin;
    while (length > 1) {
        const int half = length / 2;
        base += pred(base + half - 1) ? half : 0;
        length -= half;
    }
    return base + (length == 1 && pred(base) ? 1 : 0);
}

// The same, searched outwards from `guess`: a few steps when the guess is near.
template <typename Pred>
int FirstFalseNear(int begin, int end, int guess, Pred pred) {
    const int g = std::clamp(guess, begin, end);
    int lo, hi;  // the first false index lies in [lo, hi]
    if (g < end && pred(g)) {
        lo = g + 1;
        int step = 1;
        while (lo + step <= end && pred(lo + step - 1)) lo += step, step *= 2;
        hi = std::min(end, lo + step - 1);
    } else {
        hi = g;
        int step = 1;
        while (hi - step >= begin && !pred(hi - step)) hi -= step, step *= 2;
        lo = std::max(begin, hi - step + 1);
    }
    return FirstFalse(lo, hi, pred);
}

// An unturned copy whose pixels land on texel centres one for one: rows of the picture blend as they
// are, and only their visible spans.
void DrawAligned(const RasterTarget& target, const RasterCall& call, const QuadSource& q, PixelRange xs,
                 PixelRange ys, RasterScratch& scratch) {
    const int dx = static_cast<int>(call.dx), dy = static_cast<int>(call.dy);
    const int sx = q.tx0, sy = q.ty0, sh = q.ty1 - q.ty0;
    scratch.Reserve(xs.end - xs.begin, 0);
    for (int y = ys.begin; y < ys.end; ++y) {
        const int ty = call.flipY ? sy + sh - 1 - (y - dy) : sy + (y - dy);
        int b = xs.begin, e = xs.end;
        if (call.blend != RasterBlend::None) {
            b = std::max(b, dx + q.image->spanBegin(ty) - sx);
            e = std::min(e, dx + q.image->spanEnd(ty) - sx);
        }
        if (b >= e) continue;
        Emit(call, q, TargetPixel(target, b, y), q.image->row(ty) + sx + (b - dx), e - b, scratch);
    }
}

// An unturned copy of any size: per-column sampling tables, then row by row the two source rows mixed
// and sampled, only over the columns that reach the rows' visible spans.
void DrawScaled(const RasterTarget& target, const RasterCall& call, const QuadSource& q, PixelRange xs,
                PixelRange ys, bool smooth, RasterScratch& scratch) {
    const int columns = xs.end - xs.begin;
    scratch.Reserve(columns, q.image->width());
    const double dx = call.dx, dy = call.dy;
    const double xScale = q.sw / call.dw, yScale = q.sh / call.dh;
    int32_t* first = scratch.first.data();
    uint16_t* weight = scratch.weight.data();
    // A region one texel wide gives that texel everywhere, as the nearest.
    const bool linear = smooth && q.tx1 - q.tx0 > 1;
    for (int i = 0; i < columns; ++i) {
        const double along = (xs.begin + i + 0.5 - dx) * xScale;
        const double p = call.flipX ? q.sx + q.sw - along - 0.5 : q.sx + along - 0.5;
        const TexelPosition t = PlaceTexel(p, q.tx0, q.tx1);
        if (linear) {
            first[i] = t.pair, weight[i] = t.pairWeight;
        } else {
            first[i] = t.nearest, weight[i] = 0;
        }
    }
    // Column tables run one way: up with x, or down for a mirrored copy.
    const bool down = call.flipX;
    scratch.rows.resize(std::max<size_t>(scratch.rows.size(), size_t(ys.end - ys.begin)));
    TexelPosition* rows = scratch.rows.data();  // from row ys.begin
    for (int y = ys.begin; y < ys.end; ++y) {
        const double along = (y + 0.5 - dy) * yScale;
        rows[y - ys.begin] =
            PlaceTexel(call.flipY ? q.sy + q.sh - along - 0.5 : q.sy + along - 0.5, q.ty0, q.ty1);
    }
    int spanLo = 0, spanHi = 0, spanB = 0, spanE = 0;  // the columns found for the last span
    // About where texel t's centre falls, as a column of the tables.
    const double perTexel = 1 / xScale;
    const auto column = [&](int t) {
        const double along = call.flipX ? q.sx + q.sw - t - 0.5 : t + 0.5 - q.sx;
        return static_cast<int>(std::clamp(dx + along * perTexel - 0.5 - xs.begin, -1.0, double(columns)));
    };
    for (int y = ys.begin; y < ys.end; ++y) {
        const TexelPosition& t = rows[y - ys.begin];
        const int top = smooth ? t.first : t.nearest;
        const bool mix = smooth && t.weight != 0 && t.second != t.first;
        int b = 0, e = columns;
        if (call.blend != RasterBlend::None) {
            int lo = q.image->spanBegin(top), hi = q.image->spanEnd(top);
            if (mix) {
                const int lo2 = q.image->spanBegin(t.second), hi2 = q.image->spanEnd(t.second);
                if (lo >= hi) {
                    lo = lo2, hi = hi2;
                } else if (lo2 < hi2) {
                    lo = std::min(lo, lo2), hi = std::max(hi, hi2);
                }
            }
            if (lo >= hi) continue;
            if (lo != spanLo || hi != spanHi) {
                // Linear columns read texels first and first + 1.
                const int reach = linear ? 1 : 0;
                const auto before = [&](int i) { return first[i] + reach < lo; };
                const auto inside = [&](int i) { return first[i] < hi; };
                // Searched from where the texels lo and hi fall, by the inverse of the column mapping.
                if (!down) {
                    spanB = FirstFalseNear(0, columns, column(lo - reach), before);
                    spanE = FirstFalseNear(spanB, columns, column(hi), inside);
                } else {
                    spanB = FirstFalseNear(0, columns, column(hi), [&](int i) { return !inside(i); });
                    spanE =
                        FirstFalseNear(spanB, columns, column(lo - reach), [&](int i) { return !before(i); });
                }
                spanLo = lo, spanHi = hi;
            }
            b = spanB, e = spanE;
            if (b >= e) continue;
        }
        const uint32_t* row = q.image->row(top);
        const int t0 = std::min(first[b], first[e - 1]);
        const int t1 = std::max(first[b], first[e - 1]) + (linear ? 2 : 1);
        if (y + 2 < ys.end && e - b >= kPrefetchedPixels) {
            // Short spans far apart defeat the hardware's prefetching: the rows after next are asked for.
            const TexelPosition& ahead = rows[y + 2 - ys.begin];
            PrefetchPixels(TargetPixel(target, xs.begin + b, y + 2), e - b);
            PrefetchPixels(q.image->row(smooth ? ahead.first : ahead.nearest) + t0, t1 - t0);
            if (smooth) PrefetchPixels(q.image->row(ahead.second) + t0, t1 - t0);
        }
        if (mix) {
            MixRows(scratch.mixed.data() + t0, row + t0, q.image->row(t.second) + t0, t.weight, t1 - t0);
            row = scratch.mixed.data();
        }
        uint32_t* sampled = scratch.sampled.data();
        if (linear) {
            SampleLinearRow(sampled, row, first + b, weight + b, e - b);
        } else {
            SampleNearestRow(sampled, row, first + b, e - b);
        }
        Emit(call, q, TargetPixel(target, xs.begin + b, y), sampled, e - b, scratch);
    }
}

// A turned copy: the turned rectangle's pixels as a polygon's, each sampled where its centre turns back
// to in the unturned rectangle.
void DrawTurned(const RasterTarget& target, const RasterCall& call, const QuadSource& q, double c, double s,
                const RasterRect& cut, bool smooth, RasterScratch& scratch) {
    const double dw = call.dw, dh = call.dh, px = call.pivotX, py = call.pivotY;
    const double cx = call.dx + px, cy = call.dy + py;
    ConvexSpans::Point corners[4];
    const double across[4] = {0, dw, dw, 0}, down[4] = {0, 0, dh, dh};
    for (int i = 0; i < 4; ++i) {
        const double ox = across[i] - px, oy = down[i] - py;
        corners[i] = {cx + c * ox - s * oy, cy + s * ox + c * oy};
    }
    ConvexSpans spans;
    if (!spans.Set(corners, 4)) return;
    // A pixel centre (X, Y) lies at lx = c (X − cx) + s (Y − cy) + pivotX across the unturned rectangle
    // and ly = c (Y − cy) − s (X − cx) + pivotY down it; the texel position follows from those.
    const int64_t x0 = spans.left(), y0 = spans.top();
    const double ox = x0 + 0.5 - cx, oy = y0 + 0.5 - cy;
    const double lx = c * ox + s * oy + px, ly = c * oy - s * ox + py;
    const double ku = (call.flipX ? -1 : 1) * q.sw / dw, kv = (call.flipY ? -1 : 1) * q.sh / dh;
    const double u0 = (call.flipX ? q.sx + q.sw : q.sx) + lx * ku - 0.5;
    const double v0 = (call.flipY ? q.sy + q.sh : q.sy) + ly * kv - 0.5;
    const ValuePlane u = ValuePlane::From(u0, c * ku, s * ku);
    const ValuePlane v = ValuePlane::From(v0, -s * kv, c * kv);
    TexelLine line;
    line.u0 = q.tx0, line.u1 = q.tx1, line.v0 = q.ty0, line.v1 = q.ty1;
    scratch.Reserve(cut.x1 - cut.x0, 0);
    uint32_t* sampled = scratch.sampled.data();
    spans.ForEachRow(cut, [&](int y, int begin, int end) {
        line.u = u.At(begin, y, x0, y0), line.du = u.dx;
        line.v = v.At(begin, y, x0, y0), line.dv = v.dx;
        SampleLine(sampled, q.image->row(0), q.image->width(), line, end - begin, smooth);
        Emit(call, q, TargetPixel(target, begin, y), sampled, end - begin, scratch);
    });
}

}  // namespace

void DrawCopy(const RasterTarget& target, const RasterCall& call, const RasterRect& cut, bool smooth,
              RasterScratch& scratch) {
    // Unturned copies wholly above or below the cut (most of them, for one band) are passed over at once.
    if (call.angle == 0 && (double(call.dy) + call.dh < cut.y0 || call.dy > cut.y1)) return;
    QuadSource q;
    if (!SetUpSource(call, q)) return;
    double c, s;
    Turn(call.angle, c, s);
    // A turn too small to move the cosine off 1 (under 1.5e-8 radians) moves no pixel centre on a
    // target by as much as 1/1000 pixel: drawn unturned.
    if (c != 1) {
        DrawTurned(target, call, q, c, s, cut, smooth, scratch);
        return;
    }
    const double dx = call.dx, dy = call.dy;
    const PixelRange xs = CoveredPixels(dx, dx + call.dw, cut.x0, cut.x1);
    const PixelRange ys = CoveredPixels(dy, dy + call.dh, cut.y0, cut.y1);
    if (xs.empty() || ys.empty()) return;
    const auto integral = [](double v) { return v == std::floor(v); };
    const bool aligned = call.dw == call.sw && call.dh == call.sh && integral(call.dx) && integral(call.dy) &&
                         integral(q.sx) && integral(q.sy) && integral(q.sw) && integral(q.sh) &&
                         q.tx0 == q.sx && q.ty0 == q.sy && q.tx1 == q.sx + q.sw && q.ty1 == q.sy + q.sh &&
                         !call.flipX && std::abs(call.dx) < 1e9 && std::abs(call.dy) < 1e9;
    if (aligned) {
        DrawAligned(target, call, q, xs, ys, scratch);
    } else {
        DrawScaled(target, call, q, xs, ys, smooth, scratch);
    }
}
