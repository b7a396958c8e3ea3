/*
 * Draws a list of calls into a target, one region at a time. Each region is cut to the target,
 * then drawn whole with the first scratch or split into horizontal bands for the worker pool.
 * Every band walks the full call list in order, cut to its own rows, so overlapping calls blend in
 * list order however many threads run. Draws share the scratch rows, so two must not run at once
 * on one Rasterizer.
 */
#include "raster/rasterizer.h"

#ifdef __linux__
#include <sched.h>
#endif

#include <algorithm>
#include <thread>
#include <vector>

#include "raster/band_workers.h"
#include "raster/call_drawing.h"
#include "raster/raster_scratch.h"

namespace {

// A region at least this many pixels large is shared among the threads, in bands of at least
// kBandRows rows, kBandsPerThread bands for each thread.
constexpr int64_t kBandedPixels = 32 * 1024;
constexpr int kBandRows = 8;
constexpr int kBandsPerThread = 3;

// The cores this process may run on (a phone's few, or those it is pinned to), not the machine's: a band
// waiting for a thread that has no core to run on holds up the whole region.
int UsableCores() {
#ifdef __linux__
    cpu_set_t set;
    CPU_ZERO(&set);
    // If the affinity query fails, the count falls through to hardware_concurrency, which may
    // report 0, hence the floor of 1.
    if (sched_getaffinity(0, sizeof(set), &set) == 0) return std::max(CPU_COUNT(&set), 1);
#endif
    return static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
}

// A positive request is kept up to 64; zero or less picks the usable cores, at most 4.
int ThreadCount(int threads) {
    if (threads > 0) return std::min(threads, 64);
    return std::clamp(UsableCores(), 1, 4);
}

void DrawPart(const RasterTarget& target, std::span<const RasterCall> calls, const RasterRect& part,
              bool smooth, RasterScratch& scratch) {
    for (const RasterCall& call : calls) {
        const RasterRect cut = call.clip.Intersection(part);
        if (cut.empty()) continue;
        switch (call.op) {
            case RasterCall::Op::Fill:
                DrawFill(target, call, cut);
                break;
            case RasterCall::Op::Copy:
                DrawCopy(target, call, cut, smooth, scratch);
                break;
            case RasterCall::Op::Triangles:
                DrawTriangles(target, call, cut, smooth, scratch);
                break;
        }
    }
}

}  // namespace

struct Rasterizer::Workers {
    explicit Workers(int threads) : pool(threads), scratch(threads) {}

    // One region being drawn band by band.
    struct Job {
        Workers* workers;
        const RasterTarget* target;
        std::span<const RasterCall> calls;
        RasterRect region;
        int bands;
        bool smooth;
    };
    static void DrawBand(void* context, int band, int worker) {
        const Job& job = *static_cast<const Job*>(context);
        const int rows = job.region.y1 - job.region.y0;
        RasterRect part = job.region;
        // A band's end is the next one's start by the same formula, so bands leave no gap or
        // overlap: 100 rows in 12 bands start at 0, 8, 16, 25. The product is taken in 64 bits to
        // avoid overflow.
        part.y0 = job.region.y0 + static_cast<int>(static_cast<int64_t>(rows) * band / job.bands);
        part.y1 = job.region.y0 + static_cast<int>(static_cast<int64_t>(rows) * (band + 1) / job.bands);
        DrawPart(*job.target, job.calls, part, job.smooth, job.workers->scratch[worker]);
    }

    BandWorkers pool;
    std::vector<RasterScratch> scratch;  // one per thread
};

Rasterizer::Rasterizer(int threads, bool smooth)
    : workers_(std::make_unique<Workers>(ThreadCount(threads))), smooth_(smooth) {}

// Defaulted here because deleting Workers needs its complete type.
Rasterizer::~Rasterizer() = default;

// The buffer's origin is the area's corner, so the call keeps its coordinates; pixels it doesn't
// reach stay transparent. Tint and blend are neutralised here and applied later through
// FromSamples.
RasterImage Rasterizer::Sample(const RasterCall& call, const RasterRect& area) {
    if (area.empty() || call.op != RasterCall::Op::Copy) return RasterImage(0, 0, {});
    const int width = area.x1 - area.x0, height = area.y1 - area.y0;
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height, 0);
    RasterCall plain = call;
    plain.blend = RasterBlend::None;
    plain.r = plain.g = plain.b = plain.a = 255;
    Draw({pixels.data(), width, height, width * 4, area.x0, area.y0}, {&plain, 1}, {&area, 1});
    return RasterImage(width, height, std::move(pixels));
}

// Equal source and target sizes at whole coordinates let DrawCopy take its aligned path, without
// resampling. Clip, blend and tint carry over. The result only points at `samples`, which must
// outlive it.
RasterCall Rasterizer::FromSamples(const RasterCall& call, const RasterImage& samples,
                                   const RasterRect& area) {
    RasterCall copy = call;
    copy.image = &samples;
    copy.sx = copy.sy = 0;
    copy.sw = copy.dw = static_cast<float>(samples.width());
    copy.sh = copy.dh = static_cast<float>(samples.height());
    copy.dx = static_cast<float>(area.x0), copy.dy = static_cast<float>(area.y0);
    copy.angle = 0, copy.pivotX = copy.pivotY = 0;
    copy.flipX = copy.flipY = false;
    return copy;
}

void Rasterizer::Draw(const RasterTarget& target, std::span<const RasterCall> calls,
                      std::span<const RasterRect> regions) {
    if (!target.pixels || target.width <= 0 || target.height <= 0 || target.pitch % 4 != 0 ||
        target.pitch < static_cast<int64_t>(target.width) * 4) {
        return;
    }
    const RasterRect whole{target.x, target.y, target.x + target.width, target.y + target.height};
    for (const RasterRect& r : regions) {
        // Regions are drawn independently, so a pixel lying in two of them is blended twice.
        const RasterRect region = r.Intersection(whole);
        if (region.empty()) continue;
        const int64_t pixels = int64_t(region.x1 - region.x0) * (region.y1 - region.y0);
        const int threads = workers_->pool.threads();
        // With 4 threads, 720 rows give min(90, 12) = 12 bands of 60 rows; under 16 rows give one.
        const int bands = pixels >= kBandedPixels && threads > 1 && !calls.empty()
                              ? std::clamp((region.y1 - region.y0) / kBandRows, 1, threads * kBandsPerThread)
                              : 1;
        if (bands <= 1) {
            DrawPart(target, calls, region, smooth_, workers_->scratch[0]);
            continue;
        }
        // The job lives on this stack frame, so Run must not return before the last band is done.
        Workers::Job job{workers_.get(), &target, calls, region, bands, smooth_};
        workers_->pool.Run(bands, &Workers::DrawBand, &job);
    }
}
