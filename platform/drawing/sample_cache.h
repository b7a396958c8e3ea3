#pragma once
// SampleCache: the samples of copies that stay where they are from frame to frame, so that drawing them
// again blends rows of ready colours instead of sampling their pictures (Rasterizer::Sample). A copy
// drawn from its samples gives exactly the bytes of the copy itself, so nothing a frame shows depends on
// what the cache holds or when it took it.
//
// A copy is worth it when it scales, turns, mirrors or sits between output pixels, and covers at least
// kLeastPixels. Its samples are taken once it is drawn in two frames running with the same picture (and
// revision), source region, placement and clip, over the output pixels it can touch. A frame takes at
// most kFramePixels of new samples (its first copy's always), in drawing order, so that a bride coming to
// rest does not cost one long frame. Samples not drawn for kIdleFrames frames, or whose texture is gone,
// are let go, and the least recently drawn go first beyond kMostBytes.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>

#include "raster/rasterizer.h"
#include "resources/texture.h"

class SampleCache {
  public:
    static constexpr int64_t kLeastPixels = 64 * 64;
    static constexpr int64_t kFramePixels = 512 * 512;
    static constexpr size_t kMostBytes = size_t(64) << 20;
    static constexpr uint64_t kIdleFrames = 120;

    // What a frame's call draws from: its texture (null for none) and that texture's revision, and the
    // output pixels the call can touch.
    struct Source {
        const std::shared_ptr<Texture>* texture = nullptr;
        uint64_t revision = 0;
        RasterRect bounds;
    };

    // One frame, before its calls are drawn into `regions` of `output`: the calls drawn from held samples
    // are redirected to them, and samples due are taken with `raster`. `sources` matches `calls`.
    void Frame(std::span<RasterCall> calls, std::span<const Source> sources,
               std::span<const RasterRect> regions, const RasterRect& output, Rasterizer& raster);

    // Samples held, and their bytes.
    size_t held() const;
    size_t bytes() const { return bytes_; }

  private:
    struct Entry {
        std::weak_ptr<Texture> texture;
        uint64_t revision = 0;
        RasterCall call;  // the copy as drawn (its tint and blending aside)
        RasterRect area;
        std::unique_ptr<RasterImage> samples;
        uint64_t lastFrame = 0;
    };
    static bool Worth(const RasterCall& call);
    static uint64_t Key(const RasterCall& call, const Texture* texture, uint64_t revision,
                        const RasterRect& area);
    static bool Same(const Entry& entry, const RasterCall& call, const std::shared_ptr<Texture>& texture,
                     uint64_t revision, const RasterRect& area);
    // Lets go of idle samples, and of the least recently drawn beyond kMostBytes.
    void Trim();

    std::unordered_map<uint64_t, Entry> entries_;
    uint64_t frame_ = 0;
    size_t bytes_ = 0;
};
