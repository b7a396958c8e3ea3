#pragma once
// Drawing one call into the part `cut` of the target (already inside the call's clip and the target).
// Each works every pixel out from the call and the pixel's position alone.
#include "raster/raster_scratch.h"
#include "raster/rasterizer.h"

void DrawFill(const RasterTarget& target, const RasterCall& call, const RasterRect& cut);
void DrawCopy(const RasterTarget& target, const RasterCall& call, const RasterRect& cut, bool smooth,
              RasterScratch& scratch);
void DrawTriangles(const RasterTarget& target, const RasterCall& call, const RasterRect& cut, bool smooth,
                   RasterScratch& scratch);

// Output pixel (x, y) of the target.
inline uint32_t* TargetPixel(const RasterTarget& target, int x, int y) {
    return reinterpret_cast<uint32_t*>(reinterpret_cast<char*>(target.pixels) +
                                       static_cast<ptrdiff_t>(y - target.y) * target.pitch) +
           (x - target.x);
}
