/*
 * Replaces copies that repeat from frame to frame with calls that draw from held samples. Frame
 * first drops stale entries, then looks up each eligible call by a hash of its picture and
 * placement: the first sighting only records it, one in the very next frame may take samples, and
 * later ones reuse them. Redirected calls rely on the entries, so they must be drawn before the
 * next Frame, whose trimming can free those samples.
 */
#include "drawing/sample_cache.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "drawing/fnv_hash.h"

namespace {

int64_t Pixels(const RasterRect& r) {
    return r.empty() ? 0 : int64_t(r.x1 - r.x0) * (r.y1 - r.y0);
}

bool Drawn(const RasterRect& area, std::span<const RasterRect> regions) {
    return std::any_of(regions.begin(), regions.end(),
                       [&](const RasterRect& r) { return !area.Intersection(r).empty(); });
}

}  // namespace

bool SampleCache::Worth(const RasterCall& call) {
    if (call.op != RasterCall::Op::Copy || !call.image || call.blend == RasterBlend::None) return false;
    const auto fractional = [](float v) { return v != std::floor(v); };
    return call.angle != 0 || call.flipX || call.dw != call.sw || call.dh != call.sh || fractional(call.dx) ||
           fractional(call.dy) || fractional(call.sx) || fractional(call.sy);
}

// Tint and blending are left out, so a copy that fades keeps its samples. Different copies can
// share a key, so a hit counts only once Same agrees.
uint64_t SampleCache::Key(const RasterCall& call, const Texture* texture, uint64_t revision,
                          const RasterRect& area) {
    FnvHash h;
    h.Add(call.image);
    h.Add(texture);
    h.Add(revision);
    for (float f :
         {call.sx, call.sy, call.sw, call.sh, call.dx, call.dy, call.dw, call.dh, call.pivotX, call.pivotY})
        h.Add(f);
    h.Add(call.angle);
    for (int v : {int(call.flipX), int(call.flipY), call.clip.x0, call.clip.y0, call.clip.x1, call.clip.y1,
                  area.x0, area.y0, area.x1, area.y1})
        h.Add(v);
    return h.value();
}

bool SampleCache::Same(const Entry& entry, const RasterCall& call, const std::shared_ptr<Texture>& texture,
                       uint64_t revision, const RasterRect& area) {
    const RasterCall& c = entry.call;
    // An expired texture locks to null, so an entry whose address now belongs to a new texture is
    // rejected.
    return entry.texture.lock() == texture && entry.revision == revision && entry.area == area &&
           c.image == call.image && c.sx == call.sx && c.sy == call.sy && c.sw == call.sw &&
           c.sh == call.sh && c.dx == call.dx && c.dy == call.dy && c.dw == call.dw && c.dh == call.dh &&
           c.angle == call.angle && c.pivotX == call.pivotX && c.pivotY == call.pivotY &&
           c.flipX == call.flipX && c.flipY == call.flipY && c.clip == call.clip;
}

void SampleCache::Frame(std::span<RasterCall> calls, std::span<const Source> sources,
                        std::span<const RasterRect> regions, const RasterRect& output, Rasterizer& raster) {
    ++frame_;
    // Must come before any call is redirected, or it could free samples this frame draws from.
    Trim();
    int64_t taken = 0;
    for (size_t i = 0; i < calls.size() && i < sources.size(); ++i) {
        RasterCall& call = calls[i];
        const Source& source = sources[i];
        if (!source.texture || !*source.texture || !Worth(call)) continue;
        const RasterRect area = source.bounds.Intersection(call.clip).Intersection(output);
        if (Pixels(area) < kLeastPixels) continue;
        const std::shared_ptr<Texture>& texture = *source.texture;
        auto [it, fresh] = entries_.try_emplace(Key(call, texture.get(), source.revision, area));
        Entry& entry = it->second;
        if (!fresh && !Same(entry, call, texture, source.revision, area)) {
            // Two copies whose keys clash: the one met first in this frame keeps the place.
            if (entry.lastFrame == frame_) continue;
            // This entry was last met in an earlier frame, so no call of this frame uses its
            // samples.
            if (entry.samples) bytes_ -= entry.samples->bytes();
            entry = Entry{};
            fresh = true;
        }
        if (fresh) {
            entry.texture = texture;
            entry.revision = source.revision;
            entry.call = call;
            entry.area = area;
            entry.lastFrame = frame_;
            continue;
        }
        // Read before lastFrame is overwritten. An identical second copy in one frame is not
        // running, yet still uses samples the first one took.
        const bool running = entry.lastFrame + 1 == frame_;
        entry.lastFrame = frame_;
        if (!entry.samples) {
            // The budget is tested before adding: with 200000 pixels taken, a copy of 100000 is
            // still accepted and the next one waits. A copy put off here stays running, as
            // lastFrame is already updated.
            if (!running || taken >= kFramePixels || !Drawn(area, regions)) continue;
            entry.samples = std::make_unique<RasterImage>(raster.Sample(call, area));
            taken += Pixels(area);
            bytes_ += entry.samples->bytes();
        }
        call = Rasterizer::FromSamples(call, *entry.samples, area);
    }
}

void SampleCache::Trim() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Samples last used in frame 10 go in frame 131 (10 + 120 < 131); an entry without samples
        // goes in frame 12.
        const Entry& e = it->second;
        // A copy not seen in the last frame starts again when it is seen once more.
        const bool idle = e.samples ? e.lastFrame + kIdleFrames < frame_ : e.lastFrame + 1 < frame_;
        if (idle || e.texture.expired()) {
            if (e.samples) bytes_ -= e.samples->bytes();
            it = entries_.erase(it);
            continue;
        }
        ++it;
    }
    // Samples taken during a frame meet this limit only in the next, so bytes_ can exceed it in
    // between.
    if (bytes_ <= kMostBytes) return;
    std::vector<std::pair<uint64_t, uint64_t>> held;  // last frame drawn, key
    for (const auto& [key, e] : entries_)
        if (e.samples) held.emplace_back(e.lastFrame, key);
    std::sort(held.begin(), held.end());
    for (const auto& [last, key] : held) {
        if (bytes_ <= kMostBytes) break;
        const auto it = entries_.find(key);
        bytes_ -= it->second.samples->bytes();
        entries_.erase(it);
    }
}

size_t SampleCache::held() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                             [](const auto& e) { return e.second.samples != nullptr; }));
}
