// A frame's pixels do not depend on how it is cut: drawn whole, as many small regions, or band by band
// on several threads, the bytes are the same.
#include <gtest/gtest.h>

#include <random>

#include "raster_helpers.h"

namespace {

constexpr int kW = 300, kH = 420;

class Exactness : public ::testing::Test {
  protected:
    // The calls overlap and blend, so their order is part of the picture. They also keep pointers
    // to the fixture's images and vertices, which therefore have to stay in place for the whole
    // test.
    void SetUp() override {
        const RasterRect all{0, 0, kW, kH};
        // Every kind of call, overlapping, with fractional places, scales, turns and clips.
        calls_.push_back(FillCall(0, 0, kW, kH, 0xff203040u, all));
        RasterCall scaled = CopyCall(soft_, 10.3f, 20.7f, 251.5f, 377.25f, all);
        scaled.a = 200;
        calls_.push_back(scaled);
        // Starts at x = -13.5 while its clip starts at 5, so the first column drawn lies well
        // inside the source. The source window, 3.5 to 53.75, begins and ends within texels.
        RasterCall shrunk = CopyCall(noise_, -13.5f, 100.25f, 97.3f, 41.9f, {5, 0, 290, 400});
        shrunk.flipX = true, shrunk.blend = RasterBlend::Add, shrunk.r = 90;
        shrunk.sx = 3.5f, shrunk.sw = 50.25f;
        calls_.push_back(shrunk);
        // The pivot is half of 140 × 90.6, so the picture turns about its own middle.
        RasterCall turned = CopyCall(soft_, 80.5f, 150.2f, 140, 90.6f, all);
        turned.angle = 33.3, turned.pivotX = 70, turned.pivotY = 45.3f, turned.flipY = true;
        calls_.push_back(turned);
        RasterCall unscaled = CopyCall(noise_, 170, 300, 60, 45, {0, 0, 260, kH});
        calls_.push_back(unscaled);
        // Transparent corners: only the columns that reach each row's visible texels are drawn.
        RasterCall disc = CopyCall(disc_, 30.2f, 180.9f, 211.3f, 170.4f, all);
        disc.flipX = true;
        calls_.push_back(disc);
        // At 24 × 24 on whole coordinates each texel of the disc meets exactly one pixel, unlike
        // the stretched disc before it.
        disc.dx = 150, disc.dy = 20, disc.dw = disc.dh = 24, disc.flipX = false,
        disc.blend = RasterBlend::Add;
        calls_.push_back(disc);
        calls_.push_back(FillCall(40.4f, 60.6f, 200.2f, 10.5f, 0x80ff0000u, all));
        std::mt19937 rng(5);
        // The range reaches 20 pixels past each side, so some triangles can cross the target's
        // border and have to be cut.
        std::uniform_real_distribution<float> x(-20, kW + 20), y(-20, kH + 20), uv(0, 1);
        std::uniform_int_distribution<int> byte(0, 255);
        for (int i = 0; i < 300; ++i) {
            RasterVertex v{x(rng),
                           y(rng),
                           uint8_t(byte(rng)),
                           uint8_t(byte(rng)),
                           uint8_t(byte(rng)),
                           uint8_t(byte(rng)),
                           uv(rng),
                           uv(rng)};
            vertices_.push_back(v);
        }
        RasterCall strokes;
        strokes.op = RasterCall::Op::Triangles;
        strokes.image = &soft_;
        // Taken only after the loop has filled the vector: a later push_back could move the
        // vertices and leave this pointer dangling.
        strokes.vertices = vertices_.data();
        strokes.count = uint32_t(vertices_.size());
        strokes.clip = all;
        calls_.push_back(strokes);
        // The same vertices again, but only the first 90 and without a picture, so plain coloured
        // triangles are covered as well. Both counts are multiples of three.
        strokes.image = nullptr, strokes.blend = RasterBlend::Add, strokes.count = 90;
        calls_.push_back(strokes);
    }

    // Starts from a canvas of zeros and a new rasterizer each time, so two results differ only
    // through the arguments. Pixels outside the regions stay 0, which the region test relies on.
    Canvas Draw(int threads, const std::vector<RasterRect>& regions, bool smooth = true) {
        Canvas c(kW, kH);
        Rasterizer r(threads, smooth);
        r.Draw(c.target(), calls_, regions);
        return c;
    }

    RasterImage soft_{64, 48, GradientPixels(64, 48)};
    RasterImage noise_{57, 33, NoisePixels(57, 33, 11)};
    RasterImage disc_{24, 24, DiscPixels(24)};
    std::vector<RasterVertex> vertices_;
    std::vector<RasterCall> calls_;
};

TEST_F(Exactness, RegionsBandsAndThreadsGiveTheSameBytes) {
    for (bool smooth : {true, false}) {
        SCOPED_TRACE(smooth ? "smooth" : "nearest");
        // The reference: one thread and one region, with no cut anywhere.
        const Canvas whole = Draw(1, {{0, 0, kW, kH}}, smooth);
        EXPECT_EQ(Draw(4, {{0, 0, kW, kH}}, smooth).pixels, whole.pixels);
        EXPECT_EQ(Draw(3, {{0, 0, kW, kH}}, smooth).pixels, whole.pixels);
        // A grid of uneven regions, some large enough to be banded, covering the target.
        std::mt19937 rng(9);
        // With the two borders, 9 and 11 random cuts make 10 columns and 12 rows, 120 regions in
        // all. Two equal cuts are harmless: they give an empty region.
        std::vector<int> xs{0, kW}, ys{0, kH};
        for (int i = 0; i < 9; ++i) xs.push_back(std::uniform_int_distribution<int>(1, kW - 1)(rng));
        for (int i = 0; i < 11; ++i) ys.push_back(std::uniform_int_distribution<int>(1, kH - 1)(rng));
        std::sort(xs.begin(), xs.end());
        std::sort(ys.begin(), ys.end());
        std::vector<RasterRect> grid;
        for (size_t i = 0; i + 1 < xs.size(); ++i) {
            // Neighbours share a coordinate but no pixel, since the far edges are excluded. An
            // overlap would blend its pixels twice and a gap would leave zeros, and either would
            // break the comparison.
            for (size_t j = 0; j + 1 < ys.size(); ++j) grid.push_back({xs[i], ys[j], xs[i + 1], ys[j + 1]});
        }
        // A region without height must be accepted and add nothing.
        grid.push_back({0, 0, kW, 0});
        EXPECT_EQ(Draw(1, grid, smooth).pixels, whole.pixels);
        EXPECT_EQ(Draw(4, grid, smooth).pixels, whole.pixels);
    }
}

TEST_F(Exactness, ARegionTouchesNothingOutsideIt) {
    const RasterRect part{37, 51, 211, 303};
    const Canvas drawn = Draw(4, {part});
    const Canvas whole = Draw(1, {{0, 0, kW, kH}});
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const bool inside = x >= part.x0 && x < part.x1 && y >= part.y0 && y < part.y1;
            // Inside, the part must equal the full frame even though the calls are cut at its
            // edges; outside, the canvas must still hold its initial 0.
            ASSERT_EQ(drawn.at(x, y), inside ? whole.at(x, y) : 0u) << x << ", " << y;
        }
    }
}

// A copy drawn from its samples gives the bytes of the copy itself, over any background, scaled, turned,
// mirrored, tinted, added, nearest or linear, however the area of the samples is cut.
TEST_F(Exactness, CopiesDrawnFromTheirSamplesGiveTheSameBytes) {
    const RasterRect all{0, 0, kW, kH}, part{37, 51, 211, 303};
    for (bool smooth : {true, false}) {
        for (size_t i = 0; i < calls_.size(); ++i) {
            const RasterCall& call = calls_[i];
            // Fills and triangles are passed over, as sampling applies to copies.
            if (call.op != RasterCall::Op::Copy) continue;
            for (const RasterRect& area : {all, part}) {
                SCOPED_TRACE(testing::Message() << "call " << i << (smooth ? " smooth" : " nearest")
                                                << (area.x0 ? " part" : " all"));
                Canvas direct(kW, kH), sampled(kW, kH);
                // Both canvases start from the same noise, alpha included, so an error in blending
                // shows in all four channels and not only over a plain background.
                direct.pixels = sampled.pixels = NoisePixels(kW, kH, 3);
                Rasterizer r(4, smooth);
                r.Draw(direct.target(), {&call, 1}, {&area, 1});
                // One sample for each pixel of the area: for the part that is 211 - 37 = 174
                // columns.
                const RasterImage samples = r.Sample(call, area);
                ASSERT_EQ(samples.width(), area.x1 - area.x0);
                const RasterCall copy = Rasterizer::FromSamples(call, samples, area);
                // The region is the whole target here, while the direct drawing was limited to the
                // area. Samples that spill over the area's edge would therefore show up as a
                // difference.
                r.Draw(sampled.target(), {&copy, 1}, {&all, 1});
                EXPECT_EQ(sampled.pixels, direct.pixels);
            }
        }
    }
}

}  // namespace
