#include <gtest/gtest.h>

#include "ui/text_cache.h"

// A caret after the text goes where the last line's glyphs end, wherever the lines are aligned inside
// the rendered width.
TEST(TextCacheTest, TheLastLineEndsAfterItsGlyphsWhateverTheAlignment) {
    TextCache& cache = TextCache::Instance();
    const TextCache::Rendered* left = cache.Get("YouRia", 24, 400, TextCache::LineAlign::Left);
    // The font is a dependency of the game: a build that cannot find it fails here.
    ASSERT_NE(left, nullptr) << "no font: the text cache cannot draw (install fonts-dejavu-core)";
    const int glyphs = left->lastLineEnd;
    EXPECT_GT(glyphs, 0);
    EXPECT_LE(glyphs, left->width);
    struct Case {
        TextCache::LineAlign align;
        const char* text;
        float fraction;  // where the glyphs start in the room the width leaves
    };
    for (const Case& c : {Case{TextCache::LineAlign::Center, "YouRia", 0.5f},
                          Case{TextCache::LineAlign::Right, "YouRia", 1.0f},
                          Case{TextCache::LineAlign::Center, "first line\nYouRia", 0.5f}}) {
        SCOPED_TRACE(c.text);
        const TextCache::Rendered* r = cache.Get(c.text, 24, 400, c.align);
        ASSERT_NE(r, nullptr);
        const float expected =
            static_cast<float>(r->width - glyphs) * c.fraction + static_cast<float>(glyphs);
        EXPECT_NEAR(static_cast<float>(r->lastLineEnd), expected, 1.0f);
    }
}
