// The sample cache: which copies it takes samples of and when, that a redirected copy draws the copy's own
// bytes, and that it lets go of samples that can no longer be drawn.
#include "drawing/sample_cache.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

constexpr int kW = 320, kH = 240;
const RasterRect kOutput{0, 0, kW, kH};

std::vector<uint32_t> Noise(int w, int h, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<uint32_t> p(size_t(w) * h);
    for (uint32_t& v : p) v = rng();
    return p;
}

class SampleCacheTest : public ::testing::Test {
  protected:
    // A texture standing for the picture, for its life and revision.
    std::shared_ptr<Texture> texture_ = Texture::FromPixels("noise", 2, 2, std::vector<uint8_t>(16, 255));
    RasterImage picture_{90, 70, Noise(90, 70, 1)};
    Rasterizer raster_{2};
    SampleCache cache_;

    // A copy of the picture scaled to `w` × `h` at (x, y), on all of the output.
    RasterCall Copy(float x, float y, float w = 150.5f, float h = 110.25f) const {
        RasterCall c;
        c.op = RasterCall::Op::Copy;
        c.image = &picture_;
        c.sw = 90, c.sh = 70;
        c.dx = x, c.dy = y, c.dw = w, c.dh = h;
        c.clip = kOutput;
        c.a = 180;
        return c;
    }
    // A source with the pixels the call can touch (all of the output for a turned one).
    static SampleCache::Source SourceOf(const std::shared_ptr<Texture>& texture, const RasterCall& c) {
        const RasterRect box{int(c.dx) - 1, int(c.dy) - 1, int(c.dx + c.dw) + 1, int(c.dy + c.dh) + 1};
        return {&texture, texture->revision(), c.angle != 0 ? kOutput : box};
    }
    // One frame of `calls` drawn into `regions`: the calls after the cache has had them.
    std::vector<RasterCall> Frame(std::vector<RasterCall> calls,
                                  std::vector<RasterRect> regions = {kOutput}) {
        std::vector<SampleCache::Source> sources;
        for (const RasterCall& c : calls) sources.push_back(SourceOf(texture_, c));
        cache_.Frame(calls, sources, regions, kOutput, raster_);
        return calls;
    }
    // The output of `calls` over a fixed background.
    std::vector<uint32_t> Drawn(const std::vector<RasterCall>& calls) {
        std::vector<uint32_t> out = Noise(kW, kH, 2);
        raster_.Draw({out.data(), kW, kH, kW * 4}, calls, {&kOutput, 1});
        return out;
    }
    static bool Redirected(const RasterCall& c, const RasterImage& picture) { return c.image != &picture; }
};

TEST_F(SampleCacheTest, ACopyAtRestIsDrawnFromItsSamplesWithItsOwnBytes) {
    const RasterCall scaled = Copy(20.3f, 15.7f);
    RasterCall turned = Copy(150, 90, 90, 70);
    turned.angle = 21, turned.pivotX = 45, turned.pivotY = 35, turned.flipX = true;
    turned.blend = RasterBlend::Add;
    const std::vector<RasterCall> calls{scaled, turned};
    const std::vector<uint32_t> expected = Drawn(calls);

    // Seen once: drawn as it is.
    std::vector<RasterCall> first = Frame(calls);
    EXPECT_FALSE(Redirected(first[0], picture_));
    EXPECT_EQ(cache_.held(), 0u);
    // Seen again where it was: from its samples, the same bytes, and so on while it stays.
    for (int frame = 0; frame < 3; ++frame) {
        const std::vector<RasterCall> again = Frame(calls);
        EXPECT_TRUE(Redirected(again[0], picture_));
        EXPECT_TRUE(Redirected(again[1], picture_));
        EXPECT_EQ(again[0].dw, again[0].sw);
        EXPECT_EQ(Drawn(again), expected);
    }
    EXPECT_EQ(cache_.held(), 2u);
    EXPECT_GT(cache_.bytes(), 0u);
    // A new tint and a fade need no new samples.
    std::vector<RasterCall> faded = calls;
    faded[0].a = 60, faded[0].r = 10;
    const std::vector<RasterCall> fadedFrame = Frame(faded);
    EXPECT_TRUE(Redirected(fadedFrame[0], picture_));
    EXPECT_EQ(Drawn(fadedFrame), Drawn(faded));
}

TEST_F(SampleCacheTest, OnlyCopiesThatSampleAreHeldAndOnlyOnceTheyRest) {
    // Drawn one texel to a pixel, or too small to be worth it: never.
    RasterCall unscaled = Copy(10, 10, 90, 70);
    const RasterCall tiny = Copy(200.5f, 10, 30, 30);
    // Moving every frame: never.
    for (int frame = 0; frame < 4; ++frame) {
        const std::vector<RasterCall> out = Frame({unscaled, tiny, Copy(100 + frame * 0.5f, 60)});
        for (const RasterCall& c : out) EXPECT_FALSE(Redirected(c, picture_)) << frame;
    }
    EXPECT_EQ(cache_.held(), 0u);
    // At rest but outside the regions drawn: not yet; once a region reaches it, it is.
    const RasterCall still = Copy(150, 100);
    Frame({still}, {{0, 0, 50, 50}});
    EXPECT_FALSE(Redirected(Frame({still}, {{0, 0, 50, 50}})[0], picture_));
    EXPECT_TRUE(Redirected(Frame({still}, {{200, 150, 220, 160}})[0], picture_));
}

TEST_F(SampleCacheTest, NewPixelsOrAnotherTextureAreSampledAfresh) {
    const RasterCall call = Copy(20.3f, 15.7f);
    Frame({call});
    ASSERT_TRUE(Redirected(Frame({call})[0], picture_));
    // The texture was edited (its revision went up): the old samples are not used.
    texture_->EditPixels()[0] = 1;
    EXPECT_FALSE(Redirected(Frame({call})[0], picture_));
    EXPECT_TRUE(Redirected(Frame({call})[0], picture_));
    // Another texture with the same picture address and revision: not the samples of the first.
    auto other = Texture::FromPixels("other", 2, 2, std::vector<uint8_t>(16, 0));
    while (other->revision() < texture_->revision()) other->EditPixels();
    ASSERT_EQ(other->revision(), texture_->revision());
    std::vector<RasterCall> calls{call};
    std::vector<SampleCache::Source> sources{SourceOf(other, call)};
    cache_.Frame(calls, sources, {&kOutput, 1}, kOutput, raster_);
    EXPECT_FALSE(Redirected(calls[0], picture_));
}

TEST_F(SampleCacheTest, AFrameTakesABoundedShareOfNewSamples) {
    // Each copy covers the whole output (76,800 pixels); four take more than a frame's share.
    std::vector<RasterCall> calls;
    for (int i = 0; i < 6; ++i) calls.push_back(Copy(-0.5f - i, -0.5f, kW + 1.0f + i, kH + 1.0f));
    const int64_t each = int64_t(kW) * kH;
    const size_t perFrame = size_t((SampleCache::kFramePixels + each - 1) / each);
    ASSERT_LT(perFrame, calls.size());
    Frame(calls);
    size_t held = 0;
    for (int frame = 0; held < calls.size(); ++frame) {
        ASSERT_LT(frame, 6);
        Frame(calls);
        EXPECT_LE(cache_.held() - held, perFrame);
        held = cache_.held();
    }
    EXPECT_EQ(Drawn(Frame(calls)), Drawn(calls));
}

TEST_F(SampleCacheTest, SamplesNoLongerDrawnAreLetGo) {
    const RasterCall call = Copy(20.3f, 15.7f);
    Frame({call});
    Frame({call});
    ASSERT_EQ(cache_.held(), 1u);
    // Not drawn for a while.
    for (uint64_t i = 0; i < SampleCache::kIdleFrames; ++i) Frame({});
    EXPECT_EQ(cache_.held(), 1u);
    Frame({});
    EXPECT_EQ(cache_.held(), 0u);
    EXPECT_EQ(cache_.bytes(), 0u);
    // Its texture is gone.
    Frame({call});
    Frame({call});
    ASSERT_EQ(cache_.held(), 1u);
    texture_.reset();
    Frame({});
    EXPECT_EQ(cache_.held(), 0u);
}

}  // namespace
