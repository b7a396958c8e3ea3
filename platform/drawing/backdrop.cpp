/*
 * Avoids redrawing leading calls that stay the same from frame to frame. Note receives how many
 * calls after the lead are unchanged; once enough have settled, Draw renders them with the lead
 * into its own buffer, then copies that buffer into the regions and draws only the remaining calls
 * over it. Note must run before the Draw it describes, or a stale picture could be shown.
 */
#include "drawing/backdrop.h"

#include <algorithm>
#include <cstring>

void Backdrop::Note(size_t same) {
    // The held picture includes a call that has now changed.
    if (same < held_) held_ = 0;
    lastSame_ = same_;
    same_ = same;
}

void Backdrop::Draw(Rasterizer& raster, const RasterTarget& target, std::span<const RasterCall> calls,
                    size_t lead, std::span<const RasterRect> regions) {
    const size_t items = calls.size() > lead ? calls.size() - lead : 0;
    if (held_ && (width_ != target.width || height_ != target.height || held_ > items)) held_ = 0;
    // The smaller of the last two counts: after 50 and then 30, 30 calls are held, provided that
    // reaches kLeastCalls and more than 30 follow the lead.
    const size_t settled = std::min(same_, lastSame_);
    if (!held_ && settled >= kLeastCalls && settled < items) {
        width_ = target.width, height_ = target.height;
        pixels_.resize(static_cast<size_t>(width_) * height_);
        const RasterRect whole{0, 0, width_, height_};
        raster.Draw({pixels_.data(), width_, height_, width_ * 4}, calls.first(lead + settled), {&whole, 1});
        held_ = settled;
    }
    if (!held_) {
        raster.Draw(target, calls, regions);
        return;
    }
    for (const RasterRect& r : regions) {
        // Clamped to the picture so the row copy stays inside both buffers; a region from -5 to 20
        // copies columns 0 to 19.
        const int x0 = std::max(r.x0, 0), x1 = std::min(r.x1, width_);
        if (x0 >= x1) continue;
        for (int y = std::max(r.y0, 0); y < std::min(r.y1, height_); ++y)
            std::memcpy(reinterpret_cast<char*>(target.pixels) + static_cast<ptrdiff_t>(y) * target.pitch +
                            static_cast<ptrdiff_t>(x0) * 4,
                        pixels_.data() + static_cast<size_t>(y) * width_ + x0,
                        static_cast<size_t>(x1 - x0) * 4);
    }
    raster.Draw(target, calls.subspan(lead + held_), regions);
    ++uses_;
}
