// Cropping of rig sprites and the pivot that places them back on the rig.
#include "canvas.h"

#include <gtest/gtest.h>

namespace artgen {
namespace {

// Draws solid blocks at known places on a rig canvas and checks the cropped image size, pivot and
// pixels per unit that DrawRigSprite returns. The pivot is the rig origin as a fraction of the
// crop, from its left and lower edges, so it leaves 0 to 1 when the drawing misses the origin. A
// separate test checks the pixel scan in OpaqueBounds.
struct BlockCase {
    const char* name;
    Box block;  // drawn in rig units
    double rest_scale;
    int w, h;  // expected crop at 10 px per unit
    double pivot_x, pivot_y;
};

// GoogleTest finds this by argument lookup and prints the case name on failure instead of raw
// bytes.
void PrintTo(const BlockCase& c, std::ostream* os) {
    *os << c.name;
}

class RigSpriteCrop : public testing::TestWithParam<BlockCase> {};

TEST_P(RigSpriteCrop, CropsToTheDrawingWithThePivotOnTheRigOrigin) {
    const BlockCase& c = GetParam();
    const Sprite s = DrawRigSprite({-4, -4, 4, 4}, 10, c.rest_scale, [&](cairo_t* cr) {
        cairo_rectangle(cr, c.block.x0, c.block.y0, c.block.x1 - c.block.x0, c.block.y1 - c.block.y0);
        cairo_set_source_rgb(cr, 1, 0, 0);
        cairo_fill(cr);
    });
    EXPECT_EQ(cairo_image_surface_get_width(s.image.get()), c.w);
    EXPECT_EQ(cairo_image_surface_get_height(s.image.get()), c.h);
    EXPECT_DOUBLE_EQ(s.pivot_x, c.pivot_x);
    EXPECT_DOUBLE_EQ(s.pivot_y, c.pivot_y);
    EXPECT_DOUBLE_EQ(s.ppu, 10 * c.rest_scale);
}

// With below_right, x runs from 1 to 2 and y from -2 to 0, so the pivot is (0 - 1) / 1 = -1 and (0
// + 2) / 2 = 1. The rest scale leaves the pixel size alone: 2 by 1 units still give 20 by 10
// pixels, while ppu drops to 10 * 0.25 = 2.5.
INSTANTIATE_TEST_SUITE_P(Blocks, RigSpriteCrop,
                         testing::Values(BlockCase{"centred", {-1, -1, 1, 1}, 1, 20, 20, 0.5, 0.5},
                                         BlockCase{"below_right", {1, -2, 2, 0}, 1, 10, 20, -1.0, 1.0},
                                         BlockCase{"above_left", {-2, 1, -1, 3}, 1, 10, 20, 2.0, -0.5},
                                         BlockCase{"at_a_rest_scale", {0, 0, 2, 1}, 0.25, 20, 10, 0.0, 0.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OpaqueBounds, FindsTheDrawnPixelsAndReportsAnEmptyImage) {
    Surface img(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 30));
    PixelRect r;
    // A new image surface starts fully transparent, so there is nothing to bound.
    EXPECT_FALSE(OpaqueBounds(img.get(), r));
    cairo_t* cr = cairo_create(img.get());
    cairo_rectangle(cr, 5, 7, 3, 2);
    // Faint paint, about 51 of 255 in alpha, must still count as drawn.
    cairo_set_source_rgba(cr, 0, 0, 1, 0.2);
    cairo_fill(cr);
    cairo_destroy(cr);
    ASSERT_TRUE(OpaqueBounds(img.get(), r));
    EXPECT_EQ(r.x, 5);
    EXPECT_EQ(r.y, 7);
    EXPECT_EQ(r.w, 3);
    EXPECT_EQ(r.h, 2);
}

}  // namespace
}  // namespace artgen
