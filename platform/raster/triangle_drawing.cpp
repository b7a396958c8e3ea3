/*
 * Draws textured, coloured triangle lists. DrawTriangles passes over triangles that cannot change
 * the cut; DrawTriangle turns texture coordinates and vertex colours into planes over the output
 * and, for each row of the triangle inside the cut, samples, shades and composites. A triangle of
 * one colour and one texel needs no planes and is filled solid.
 */
#include <algorithm>
#include <cmath>

#include "raster/call_drawing.h"
#include "raster/convex_spans.h"
#include "raster/pixel_math.h"
#include "raster/pixel_rows.h"
#include "raster/value_plane.h"

namespace {

uint32_t VertexColour(const RasterVertex& v) {
    return PackArgb(v.a, v.r, v.g, v.b);
}

// A texel position as 1/65536ths, kept well inside 64 bits.
int64_t FixedTexel(double p) {
    // Adding 0.5 before the floor rounds to the nearest step: 1.5 gives 98304. The clamp must come
    // before the cast, which is undefined for values outside int64_t's range.
    return static_cast<int64_t>(std::clamp(std::floor(p * 65536 + 0.5), -1e15, 1e15));
}

// The plane through values a0, a1, a2 at the corners p0, p1, p2, anchored at pixel (x0, y0).
ValuePlane Through(const RasterVertex& p0, const RasterVertex& p1, const RasterVertex& p2, double a0,
                   double a1, double a2, int64_t x0, int64_t y0) {
    const double x1 = double(p1.x) - p0.x, y1 = double(p1.y) - p0.y;
    const double x2 = double(p2.x) - p0.x, y2 = double(p2.y) - p0.y;
    // `area` is twice the signed area, so either winding gives the same slopes; it must not be 0.
    // Corners (0, 0), (4, 0), (0, 4) with values 0, 8, 0 give area 16, gx = 32 / 16 = 2 and gy =
    // 0, and the centre of pixel (0, 0) gets 0 + 2 × 0.5 = 1.
    const double area = x1 * y2 - x2 * y1;
    const double gx = ((a1 - a0) * y2 - (a2 - a0) * y1) / area;
    const double gy = ((a2 - a0) * x1 - (a1 - a0) * x2) / area;
    return ValuePlane::From(a0 + gx * (x0 + 0.5 - p0.x) + gy * (y0 + 0.5 - p0.y), gx, gy);
}

void DrawTriangle(const RasterTarget& target, const RasterCall& call, const RasterVertex* v,
                  const RasterRect& cut, bool smooth, RasterScratch& scratch) {
    const RasterVertex &a = v[0], &b = v[1], &c = v[2];
    const ConvexSpans::Point corners[3] = {{a.x, a.y}, {b.x, b.y}, {c.x, c.y}};
    ConvexSpans spans;
    if (!spans.Set(corners, 3)) return;
    const RasterImage* image = call.image;
    if (image && (image->width() <= 0 || image->height() <= 0)) return;
    for (const RasterVertex* p : {&a, &b, &c}) {
        // No usable slope comes from an infinite or NaN coordinate, so the triangle is dropped.
        if (!std::isfinite(p->u) || !std::isfinite(p->v)) return;
    }
    const bool oneColour = VertexColour(a) == VertexColour(b) && VertexColour(a) == VertexColour(c);
    const bool oneTexel = !image || (a.u == b.u && a.u == c.u && a.v == b.v && a.v == c.v);
    // The planes are anchored at the triangle's own left and top, not at the cut's, so each band
    // or region computes the same value for a given pixel.
    const int64_t x0 = spans.left(), y0 = spans.top();

    uint32_t texel = 0xffffffffu;
    TexelLine line;
    if (image) {
        const double w = image->width(), h = image->height();
        line.u0 = 0, line.u1 = image->width(), line.v0 = 0, line.v1 = image->height();
        if (oneTexel) {
            // Texel i's centre is position i, hence the − 0.5: u = 0.5 on a texture 4 wide is
            // position 1.5, midway between texels 1 and 2.
            line.u = FixedTexel(a.u * w - 0.5), line.v = FixedTexel(a.v * h - 0.5);
            SampleLine(&texel, image->row(0), image->width(), line, 1, smooth);
        }
    }
    const ValuePlane u =
        oneTexel ? ValuePlane{}
                 : Through(a, b, c, a.u * double(image->width()) - 0.5, b.u * double(image->width()) - 0.5,
                           c.u * double(image->width()) - 0.5, x0, y0);
    const ValuePlane w =
        oneTexel ? ValuePlane{}
                 : Through(a, b, c, a.v * double(image->height()) - 0.5, b.v * double(image->height()) - 0.5,
                           c.v * double(image->height()) - 0.5, x0, y0);
    const uint32_t shade = VertexColour(a);
    if (oneColour && oneTexel) {
        const uint32_t solid = TintPixel(texel, shade);
        // A solid colour with alpha 0 changes nothing when blended or added, but None must still
        // write it.
        if (call.blend == RasterBlend::None || (solid >> 24) != 0) {
            spans.ForEachRow(cut, [&](int y, int begin, int end) {
                FillRow(call.blend, TargetPixel(target, begin, y), solid, end - begin);
            });
        }
        return;
    }
    ValuePlane channels[4];
    if (!oneColour) {
        const uint8_t RasterVertex::*members[4] = {&RasterVertex::a, &RasterVertex::r, &RasterVertex::g,
                                                   &RasterVertex::b};
        for (int i = 0; i < 4; ++i)
            channels[i] = Through(a, b, c, a.*members[i], b.*members[i], c.*members[i], x0, y0);
    }
    // Reserve may move the buffers, so the pointers are taken after it. The cut's width is the
    // most one row can need.
    scratch.Reserve(cut.x1 - cut.x0, 0);
    uint32_t* sampled = scratch.sampled.data();
    uint32_t* shades = scratch.tinted.data();
    spans.ForEachRow(cut, [&](int y, int begin, int end) {
        const int count = end - begin;
        const uint32_t* colours = nullptr;
        if (!oneTexel) {
            TexelLine row = line;
            row.u = u.At(begin, y, x0, y0), row.du = u.dx;
            row.v = w.At(begin, y, x0, y0), row.dv = w.dx;
            SampleLine(sampled, image->row(0), image->width(), row, count, smooth);
            colours = sampled;
        }
        if (!oneColour) {
            int64_t start[4], step[4];
            for (int i = 0; i < 4; ++i) start[i] = channels[i].At(begin, y, x0, y0), step[i] = channels[i].dx;
            ShadeRow(shades, start, step, count);
            if (colours) {
                ModulateRow(sampled, sampled, shades, count);
            } else if (texel != 0xffffffffu) {
                TintRow(sampled, shades, count, texel);
                colours = sampled;
            } else {
                colours = shades;
            }
        } else if (shade != 0xffffffffu) {
            // One colour here means the texel varies, or the solid fill above would have returned,
            // so `sampled` holds this row's texels.
            TintRow(shades, sampled, count, shade);
            colours = shades;
        }
        CompositeRow(call.blend, TargetPixel(target, begin, y), colours, count);
    });
}

}  // namespace

void DrawTriangles(const RasterTarget& target, const RasterCall& call, const RasterRect& cut, bool smooth,
                   RasterScratch& scratch) {
    if (!call.vertices) return;
    const bool blending = call.blend != RasterBlend::None;
    if (blending && call.image && call.image->transparent()) return;
    // The margin of one pixel keeps triangles close to the cut: for rows 8 to 16, only those
    // wholly above 7 or below 17 are skipped. A NaN y fails both tests and goes on to
    // DrawTriangle.
    const float top = float(cut.y0) - 1, bottom = float(cut.y1) + 1;
    for (uint32_t i = 0; i + 2 < call.count; i += 3) {
        const RasterVertex* v = call.vertices + i;
        // Triangles wholly above or below the cut (most of them, for one band) are passed over at once.
        if ((v[0].y < top && v[1].y < top && v[2].y < top) ||
            (v[0].y > bottom && v[1].y > bottom && v[2].y > bottom)) {
            continue;
        }
        // Blended or added with no alpha at any corner, a triangle changes nothing.
        if (blending && v[0].a == 0 && v[1].a == 0 && v[2].a == 0) continue;
        DrawTriangle(target, call, v, cut, smooth, scratch);
    }
}
