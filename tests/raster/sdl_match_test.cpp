// Our pixels against SDL's own software renderer drawing the same calls onto the same background.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "raster_helpers.h"

namespace {

// Vertex arrays are handed over as they are: the layout must stay SDL's.
static_assert(sizeof(RasterVertex) == sizeof(SDL_Vertex) &&
                  offsetof(RasterVertex, x) == offsetof(SDL_Vertex, position) &&
                  offsetof(RasterVertex, r) == offsetof(SDL_Vertex, color) &&
                  offsetof(RasterVertex, u) == offsetof(SDL_Vertex, tex_coord),
              "RasterVertex must have the layout of SDL_Vertex");

constexpr int kW = 96, kH = 80;
constexpr RasterRect kAll{0, 0, kW, kH};

struct Case {
    std::string name;
    RasterCall call;
    bool smooth = false;
    // SDL blends a picture's own alpha as d + (s − d) × a / 256, truncated: up to 3 off the rounded
    // result we give (the formulas themselves are checked exactly in pixel_math_test). Fills come within 1,
    // tinted copies without blending or adding within 2.
    int tolerance = 3;
    RasterRect compared = kAll;  // where SDL's pixels are compared
};

class SdlMatch : public ::testing::Test {
  protected:
    // `cases` drawn one by one on the noise background, by us and by SDL.
    void Check(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            Canvas ours(kW, kH);
            ours.pixels = NoisePixels(kW, kH, 7);
            SdlReference sdl(ours);
            ASSERT_TRUE(sdl.ok()) << SDL_GetError();
            DrawAll(ours, {c.call}, 1, c.smooth);
            sdl.Draw(c.call, c.smooth);
            EXPECT_TRUE(WithinTolerance(ours, sdl.Finish(), c.tolerance, c.compared));
        }
    }

    static RasterCall Tinted(RasterCall c, RasterBlend blend, uint32_t argb) {
        c.blend = blend;
        c.a = argb >> 24, c.r = (argb >> 16) & 255, c.g = (argb >> 8) & 255, c.b = argb & 255;
        return c;
    }

    RasterImage noise_{40, 30, NoisePixels(40, 30, 3)};
    RasterImage gradient_{50, 40, GradientPixels(50, 40)};
    RasterImage disc_{30, 30, DiscPixels(30)};
};

TEST_F(SdlMatch, UnscaledCopiesInEveryBlendWithTints) {
    const RasterCall base = CopyCall(noise_, 11, 9, 40, 30, kAll);
    std::vector<Case> cases;
    for (RasterBlend blend : {RasterBlend::None, RasterBlend::Blend, RasterBlend::Add}) {
        for (uint32_t tint : {0xffffffffu, 0x80ffffffu, 0xffc08040u, 0x60ff20a0u}) {
            cases.push_back({"blend " + std::to_string(int(blend)) + " tint " + std::to_string(tint),
                             Tinted(base, blend, tint), false, blend == RasterBlend::Blend ? 3 : 2});
        }
    }
    // Cut by a clip: the same pixels where it lets them through.
    RasterCall clipped = base;
    clipped.clip = {20, 15, 45, 33};
    cases.push_back({"clipped", clipped});
    Check(cases);
}

TEST_F(SdlMatch, FillsInEveryBlend) {
    std::vector<Case> cases;
    for (RasterBlend blend : {RasterBlend::None, RasterBlend::Blend, RasterBlend::Add}) {
        for (uint32_t colour : {0xff3080c0u, 0x90ff4010u, 0x01ffffffu}) {
            RasterCall c = FillCall(5, 7, 60, 41, colour, kAll);
            c.blend = blend;
            cases.push_back(
                {"blend " + std::to_string(int(blend)) + " colour " + std::to_string(colour), c, false, 1});
        }
    }
    Check(cases);
}

TEST_F(SdlMatch, FlipsAndQuarterTurns) {
    std::vector<Case> cases;
    for (int flip = 1; flip < 4; ++flip) {
        RasterCall c = CopyCall(noise_, 20, 25, 40, 30, kAll);
        c.flipX = flip & 1, c.flipY = flip & 2;
        cases.push_back({"flip " + std::to_string(flip), c});
    }
    for (double angle : {90.0, 180.0, 270.0, -90.0}) {
        RasterCall c = CopyCall(noise_, 20, 25, 40, 30, kAll);
        c.angle = angle, c.pivotX = 20, c.pivotY = 15;
        cases.push_back({"turn " + std::to_string(angle), c});
    }
    Check(cases);
}

TEST_F(SdlMatch, ScaledCopiesAwayFromTheEdges) {
    std::vector<Case> cases;
    for (bool smooth : {false, true}) {
        for (RasterBlend blend : {RasterBlend::None, RasterBlend::Blend}) {
            // Up by 1.6 and down by 0.8, compared two pixels in from the copy's edges. SDL's linear filter
            // comes within 1 of ours (it keeps 7 bits of weight, we keep 8); blended, SDL's blend adds 3.
            const int tolerance = blend == RasterBlend::Blend ? (smooth ? 4 : 3) : (smooth ? 1 : 0);
            RasterCall up = Tinted(CopyCall(gradient_, 4, 6, 80, 64, kAll), blend, 0xffffffffu);
            const std::string how =
                std::string(smooth ? "smooth" : "nearest") + " blend " + std::to_string(int(blend));
            cases.push_back({"up " + how, up, smooth, tolerance, {6, 8, 82, 68}});
            RasterCall down = Tinted(CopyCall(gradient_, 10, 10, 40, 32, kAll), blend, 0xffffffffu);
            cases.push_back({"down " + how, down, smooth, tolerance, {12, 12, 48, 40}});
        }
        // Transparent corners and rows: what blends or adds must still be all that shows, mirrored too.
        // The size puts no pixel centre exactly on a texel boundary, where SDL's nearest texel is the
        // one before and ours the one after.
        for (RasterBlend blend : {RasterBlend::Blend, RasterBlend::Add}) {
            for (bool flip : {false, true}) {
                RasterCall disc = Tinted(CopyCall(disc_, 4, 2, 72, 58, kAll), blend, 0xe0ffd0a0u);
                disc.flipX = flip;
                cases.push_back(
                    {std::string("disc ") + (smooth ? "smooth" : "nearest") + (flip ? " mirrored" : ""),
                     disc,
                     smooth,
                     4,
                     {6, 5, 72, 57}});
            }
        }
    }
    Check(cases);
}

}  // namespace
