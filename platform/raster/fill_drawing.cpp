/*
 * Fills the call's rectangle with one colour, settling the covered columns and rows once and then
 * blending row by row.
 */
#include "raster/call_drawing.h"
#include "raster/pixel_cover.h"
#include "raster/pixel_math.h"
#include "raster/pixel_rows.h"

void DrawFill(const RasterTarget& target, const RasterCall& call, const RasterRect& cut) {
    const double dx = call.dx, dy = call.dy;
    // Half-open on pixel centres: dx 0.5 with dw 2 covers columns 0 and 1, and a fill starting at
    // 2.5 begins at column 2; zero, negative or NaN sizes cover nothing.
    const PixelRange xs = CoveredPixels(dx, dx + call.dw, cut.x0, cut.x1);
    const PixelRange ys = CoveredPixels(dy, dy + call.dh, cut.y0, cut.y1);
    if (xs.empty() || ys.empty()) return;
    const uint32_t colour = PackArgb(call.a, call.r, call.g, call.b);
    for (int y = ys.begin; y < ys.end; ++y) {
        FillRow(call.blend, TargetPixel(target, xs.begin, y), colour, xs.end - xs.begin);
    }
}
