// Painting costs of the makeup brush, against memcpy and pixman doing the same amount of work:
//   Memcpy1MiB            memcpy of 1 MiB (a 512 × 512 RGBA8 canvas): the floor
//   CopyStamp512          the scribble loop's copy step: one canvas-sized stamp of the temporary
//                         painter's scribble material (One, Zero, cutoff 0.02) into a 512 × 512 canvas,
//                         while the temporary target holds one frame's stroke (a 16-pixel segment)
//   CopyStamp512WholeCanvasStroke  the same with the whole temporary target painted (the worst case)
//   PixmanSrc512          pixman SRC composite of 512 × 512
//   Stroke200Pen64        one 200-pixel stroke segment of a scribble painter in stamp mode: 64-pixel
//                         pen, default spacing (drawLerpDamp 0.02 → one stamp every 1.28 pixels, 157
//                         stamps), pen material "Paint" (SrcAlpha, One), cutoff 0.01
//   PixmanStroke200Pen64  the same 157 stamps composited by pixman OVER from a 64 × 64 pen image
//   VectorStrokeFramePen64  one frame of a vector-graphic stroke (the painter's default): a 16-pixel
//                         segment drawn as the painter draws it, a triangle strip of a 64-pixel round
//                         cap at each end plus the quad between them, every vertex at the pen texture's
//                         centre, through the pen material (SrcAlpha, One, cutoff 0.01) reading the pen
//                         texture. Target: at most 0.3 ms
// After the runs it prints the two ratios the painting loop is held to. The painting cases also count
// heap allocations per iteration ("allocs"), which must stay 0 once scratch buffers have grown.
#include <benchmark/benchmark.h>
#include <pixman.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "allocation_counter.h"
#include "core/rect.h"
#include "paint/gl.h"
#include "paint/graphics.h"
#include "paint/material.h"
#include "paint/paint_shader.h"
#include "paint/render_texture.h"
#include "paint/round_segment.h"
#include "paint/scribble_shader.h"
#include "ratio_reporter.h"

namespace {
constexpr int kCanvas = 512;

constexpr int kPen = 64;
constexpr float kDrawLerpDamp = 0.02f;

// A soft round brush: white, alpha falling off linearly from the centre to the rim.
std::vector<uint8_t> PenPixels() {
    std::vector<uint8_t> rgba(size_t(kPen) * kPen * 4);
    for (int y = 0; y < kPen; ++y)
        for (int x = 0; x < kPen; ++x) {
            const float d = std::hypot(x + 0.5f - kPen / 2.0f, y + 0.5f - kPen / 2.0f) / (kPen / 2.0f);
            uint8_t* p = &rgba[size_t(y * kPen + x) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<uint8_t>(std::lround(255 * std::max(0.0f, 1 - d)));
        }
    return rgba;
}

std::shared_ptr<Texture> Picture() {
    std::vector<uint8_t> rgba(size_t(kCanvas) * kCanvas * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = uint8_t(i / 4 % kCanvas);
        rgba[i + 1] = uint8_t(i / 4 / kCanvas);
        rgba[i + 2] = 128;
        rgba[i + 3] = 255;
    }
    return Texture::FromPixels("picture", kCanvas, kCanvas, std::move(rgba));
}

// The stamp loop of a stroke segment from `previous` to `current` (top-left corners of the stamps, in
// canvas pixels): a stamp every drawLerpDamp × pen size along the segment, from the previous point
// up to but not including the current one, skipping stamps that miss the canvas.
template <typename Stamp>
int StampSegment(Vector2 previous, Vector2 current, float penSize, Stamp&& stamp) {
    const float d = Vector2::Distance(previous, current);
    if (!(d > 0)) return 0;
    const float step = kDrawLerpDamp * penSize;
    const Rect canvas(0, 0, kCanvas, kCanvas);
    int stamps = 0;
    float t = 0;
    do {
        const Vector2 p = previous + (current - previous) * (t / d) - Vector2(penSize / 2, penSize / 2);
        const Rect r(p.x, p.y, penSize, penSize);
        if (r.Overlaps(canvas)) {
            stamp(r);
            ++stamps;
        }
        t += step;
    } while (t < d);
    return stamps;
}

struct ScribbleSetup {
    std::shared_ptr<Texture> pen = Texture::FromPixels("pen", kPen, kPen, PenPixels());
    std::shared_ptr<Texture> picture = Picture();
    RenderTexture stroke{kCanvas, kCanvas};
    RenderTexture canvas{kCanvas, kCanvas};
    Material penMaterial{PaintShader()};
    Material copyMaterial{ScribbleShader()};

    ScribbleSetup() {
        penMaterial.SetFloat("_BlendSrc", float(BlendFactor::SrcAlpha));
        penMaterial.SetFloat("_BlendDst", float(BlendFactor::One));
        penMaterial.SetColor("_Color", Color(1, 0, 0, 1));
        penMaterial.SetFloat("_Cutoff", 0.01f);
        penMaterial.SetFloat("_Alpha", 1);
        copyMaterial.SetFloat("_BlendSrc", float(BlendFactor::One));
        copyMaterial.SetFloat("_BlendDst", float(BlendFactor::Zero));
        copyMaterial.SetFloat("_Cutoff", 0.02f);
        copyMaterial.SetTexture("_SourceTex", picture.get());
        copyMaterial.SetTexture("_RenderTex", &stroke);
    }

    int Stroke(RenderTexture& target, Vector2 from, Vector2 to) {
        GL::PushMatrix();
        GL::LoadPixelMatrix(0, kCanvas, kCanvas, 0);
        RenderTexture::SetActive(&target);
        const int stamps = StampSegment(
            from, to, kPen, [&](const Rect& r) { Graphics::DrawTexture(r, pen.get(), &penMaterial); });
        RenderTexture::SetActive(nullptr);
        GL::PopMatrix();
        return stamps;
    }

    // Step 7 of the scribble loop: the canvas-sized stamp at the centre, through the copy material.
    void CopyStamp() {
        GL::PushMatrix();
        GL::LoadPixelMatrix(0, kCanvas, kCanvas, 0);
        RenderTexture::SetActive(&canvas);
        Graphics::DrawTexture(Rect(0, 0, kCanvas, kCanvas), canvas.texture().get(), &copyMaterial);
        RenderTexture::SetActive(nullptr);
        GL::PopMatrix();
    }
};

void BM_Memcpy1MiB(benchmark::State& state) {
    std::vector<uint8_t> from(1 << 20, 7), to(1 << 20);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * (1 << 20));
}
BENCHMARK(BM_Memcpy1MiB)->Name("Memcpy1MiB");

void BM_CopyStamp512(benchmark::State& state) {
    ScribbleSetup s;
    s.Stroke(s.stroke, {248, 256}, {264, 256});
    s.CopyStamp();
    const long before = g_allocations;
    for (auto _ : state) {
        s.CopyStamp();
        benchmark::ClobberMemory();
    }
    CountAllocations(state, before);
}
BENCHMARK(BM_CopyStamp512)->Name("CopyStamp512");

void BM_CopyStamp512WholeCanvasStroke(benchmark::State& state) {
    ScribbleSetup s;
    RenderTexture::SetActive(&s.stroke);
    GL::Clear(Color(1, 0, 0, 1));
    RenderTexture::SetActive(nullptr);
    for (auto _ : state) {
        s.CopyStamp();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CopyStamp512WholeCanvasStroke)->Name("CopyStamp512WholeCanvasStroke");

void BM_PixmanSrc512(benchmark::State& state) {
    std::vector<uint32_t> from(size_t(kCanvas) * kCanvas, 0x80ff0000u), to(from.size());
    pixman_image_t* src =
        pixman_image_create_bits(PIXMAN_a8r8g8b8, kCanvas, kCanvas, from.data(), kCanvas * 4);
    pixman_image_t* dst = pixman_image_create_bits(PIXMAN_a8r8g8b8, kCanvas, kCanvas, to.data(), kCanvas * 4);
    for (auto _ : state) {
        pixman_image_composite32(PIXMAN_OP_SRC, src, nullptr, dst, 0, 0, 0, 0, 0, 0, kCanvas, kCanvas);
        benchmark::ClobberMemory();
    }
    pixman_image_unref(src);
    pixman_image_unref(dst);
}
BENCHMARK(BM_PixmanSrc512)->Name("PixmanSrc512");

constexpr Vector2 kStrokeFrom{156, 256}, kStrokeTo{356, 256};

void BM_Stroke200Pen64(benchmark::State& state) {
    ScribbleSetup s;
    int stamps = s.Stroke(s.stroke, kStrokeFrom, kStrokeTo);
    const long before = g_allocations;
    for (auto _ : state) {
        stamps = s.Stroke(s.stroke, kStrokeFrom, kStrokeTo);
        benchmark::ClobberMemory();
    }
    CountAllocations(state, before);
    state.counters["stamps"] = stamps;
    if (stamps != 157) state.SkipWithError(("expected 157 stamps, got " + std::to_string(stamps)).c_str());
}
BENCHMARK(BM_Stroke200Pen64)->Name("Stroke200Pen64");

void BM_PixmanStroke200Pen64(benchmark::State& state) {
    // The pen as pixman's premultiplied ARGB, tinted red like the pen material.
    const std::vector<uint8_t> rgba = PenPixels();
    std::vector<uint32_t> pen(size_t(kPen) * kPen), canvas(size_t(kCanvas) * kCanvas, 0);
    for (size_t i = 0; i < pen.size(); ++i) pen[i] = uint32_t(rgba[i * 4 + 3]) * 0x01010000u;
    pixman_image_t* src = pixman_image_create_bits(PIXMAN_a8r8g8b8, kPen, kPen, pen.data(), kPen * 4);
    pixman_image_t* dst =
        pixman_image_create_bits(PIXMAN_a8r8g8b8, kCanvas, kCanvas, canvas.data(), kCanvas * 4);
    std::vector<Rect> stamps;
    StampSegment(kStrokeFrom, kStrokeTo, kPen, [&](const Rect& r) { stamps.push_back(r); });
    for (auto _ : state) {
        for (const Rect& r : stamps)
            pixman_image_composite32(PIXMAN_OP_OVER, src, nullptr, dst, 0, 0, 0, 0, int(std::lround(r.x)),
                                     int(std::lround(r.y)), kPen, kPen);
        benchmark::ClobberMemory();
    }
    state.counters["stamps"] = double(stamps.size());
    pixman_image_unref(src);
    pixman_image_unref(dst);
}
BENCHMARK(BM_PixmanStroke200Pen64)->Name("PixmanStroke200Pen64");

void BM_VectorStrokeFramePen64(benchmark::State& state) {
    ScribbleSetup s;
    s.penMaterial.SetTexture("_MainTex", s.pen.get());
    auto frame = [&] {
        GL::PushMatrix();
        GL::LoadPixelMatrix(0, kCanvas, kCanvas, 0);
        RenderTexture::SetActive(&s.stroke);
        if (s.penMaterial.SetPass(0)) DrawRoundSegment({248, 256, 0}, {264, 256, 0}, kPen / 2.0f);
        RenderTexture::SetActive(nullptr);
        GL::PopMatrix();
    };
    frame();
    const long before = g_allocations;
    for (auto _ : state) {
        frame();
        benchmark::ClobberMemory();
    }
    CountAllocations(state, before);
}
BENCHMARK(BM_VectorStrokeFramePen64)->Name("VectorStrokeFramePen64")->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RunBenchmarksWithRatios(
        argc, argv, {{"CopyStamp512", "Memcpy1MiB", 2}, {"Stroke200Pen64", "PixmanStroke200Pen64", 1}});
}
