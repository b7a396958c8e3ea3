/*
 * Tweens of a SpriteRenderer's colour are run by stepping the engine in frames of 1/60 s, then
 * checked part way, at their end and after the renderer's object is destroyed. They start either
 * from the renderer itself or by name through TweenTargets, which looks for a renderer on the
 * given object. The engine and the tweens are global state, so both are cleared after each test.
 */
#include "render/sprite_renderer.h"

#include <gtest/gtest.h>

#include "core/engine.h"
#include "core/game_object.h"
#include "tween/tween.h"
#include "tween/tween_targets.h"

namespace {
class SpriteRendererTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Instance().Reset();
        sr = GameObject::Create("Layer")->AddComponent<SpriteRenderer>();
    }
    void TearDown() override {
        DOTween::KillAll();
        Engine::Instance().Reset();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Instance().Frame(1.0f / 60);
    }
    SpriteRenderer* sr = nullptr;
};

TEST_F(SpriteRendererTest, FadeAndColourReachTheirEnds) {
    sr->color = {0.2f, 0.4f, 0.6f, 1};
    Tweener fade = sr->DOFade(0.25f, 0.5f).SetEase(Ease::Linear);
    // 15 frames are 0.25 s, half the fade: alpha has gone from 1 towards 0.25 by half of 0.75, to
    // 0.625.
    Frames(15);
    EXPECT_NEAR(sr->color.a, 1 - 0.75f * 0.5f, 1e-3f);
    Frames(16);
    EXPECT_EQ(sr->color, (Color{0.2f, 0.4f, 0.6f, 0.25f}));  // the colour itself is untouched
    EXPECT_FALSE(fade.IsActive());

    sr->DOColor(Color{1, 0, 0.5f, 0.75f}, 0.2f);
    Frames(13);
    EXPECT_EQ(sr->color, (Color{1, 0, 0.5f, 0.75f}));
}

TEST_F(SpriteRendererTest, TweensDieWithTheRenderer) {
    Tweener fade = sr->DOFade(0, 1);
    Tweener tint = sr->DOColor(Color::black(), 1);
    Frames(10);
    Destroy(sr->gameObject());
    // Only 12 frames (0.2 s) of the 1 s tweens have run by now, so they end through the
    // destruction, not by finishing.
    Frames(2);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(tint.IsActive());
    EXPECT_EQ(DOTween::ActiveCount(), 0);
}

TEST_F(SpriteRendererTest, PreparedFadeAndColourFindTheRenderer) {
    std::optional<Tweener> fade = TweenTargets::Start("Fade", sr->gameObject(), 0.0f, 0.1f);
    ASSERT_TRUE(fade.has_value());
    Frames(8);
    EXPECT_EQ(sr->color.a, 0);

    std::optional<Tweener> tint = TweenTargets::Start("Color", sr->gameObject(), Color::green(), 0.1f);
    ASSERT_TRUE(tint.has_value());
    Frames(8);
    EXPECT_EQ(sr->color, Color::green());

    // A node without a renderer is not this adapter's.
    EXPECT_FALSE(TweenTargets::Start("Fade", GameObject::Create("Bare"), 0.0f, 0.1f).has_value());
}
}  // namespace
