/*
 * Checks how group alpha combines down the tree, how alpha and fill amounts are clamped, and how
 * tweens drive these values. Tweens are started in two ways, by methods on the component and by
 * name through TweenTargets, and both need frames to run before the results are read.
 */
#include "ui/canvas_group.h"

#include "tween/tween.h"
#include "tween/tween_targets.h"
#include "ui/text.h"
#include "ui_fixture.h"

namespace {
using CanvasGroupTest = UiTest;

TEST_F(CanvasGroupTest, AlphasOfEnabledGroupsMultiplyDownTheTree) {
    Canvas* canvas = MakeCanvas();
    Image* panel = MakeImage(canvas, "Panel");
    Image* icon = MakeImage(panel, "Icon");
    icon->color.a = 0.8f;
    CanvasGroup* outer = canvas->gameObject()->AddComponent<CanvasGroup>();
    CanvasGroup* inner = panel->gameObject()->AddComponent<CanvasGroup>();
    outer->alpha = 0.5f;
    inner->alpha = 0.5f;
    // The icon's own 0.8 times both groups: 0.8 × 0.5 × 0.5 = 0.2. The panel has no alpha of its
    // own set, so it shows the groups' 0.25.
    EXPECT_FLOAT_EQ(icon->EffectiveAlpha(), 0.2f);
    EXPECT_FLOAT_EQ(panel->EffectiveAlpha(), 0.25f);
    inner->SetEnabled(false);
    // A disabled group counts as 1, not 0, which leaves 0.8 × 0.5.
    EXPECT_FLOAT_EQ(icon->EffectiveAlpha(), 0.4f);
    outer->alpha = 3;  // clamped like any group alpha
    EXPECT_FLOAT_EQ(outer->alpha, 1);
}

TEST_F(CanvasGroupTest, FillAmountsStayBetweenZeroAndOne) {
    Image* bar = MakeImage(MakeCanvas(), "Bar");
    bar->fillAmount = 0;
    // 19 × 0.051 = 0.969 stays under the limit; the twentieth step would reach 1.02 and is cut to
    // 1.
    for (int step = 0; step < 19; ++step) bar->fillAmount += 0.051f;
    EXPECT_LT(bar->fillAmount, 1.0f);
    bar->fillAmount += 0.051f;
    EXPECT_FLOAT_EQ(bar->fillAmount, 1);
    bar->fillAmount = -2;
    EXPECT_FLOAT_EQ(bar->fillAmount, 0);
}

TEST_F(CanvasGroupTest, UiTweensFadeColourAndFillTheirComponentsToTheEndValues) {
    Canvas* canvas = MakeCanvas();
    Image* image = MakeImage(canvas, "Image");
    image->fillAmount = 0;
    Text* text = MakeRect(canvas, "Text")->gameObject()->AddComponent<Text>();
    CanvasGroup* group = MakeRect(canvas, "Group")->gameObject()->AddComponent<CanvasGroup>();
    image->DOFade(0.25f, 0.5f);
    image->DOFillAmount(1, 1);
    text->DOColor(Color::red(), 0.5f);
    group->DOFade(0, 0.5f).SetEase(Ease::Linear);
    // 15 frames are a quarter of a second, half of the linear fade, hence 0.5. The fill sets no
    // ease, so it is only checked to be under way.
    for (int i = 0; i < 15; ++i) Frame();
    EXPECT_NEAR(group->alpha, 0.5f, 1e-4f);
    EXPECT_GT(image->fillAmount, 0.0f);
    EXPECT_LT(image->fillAmount, 1.0f);
    // 60 frames in total cover the longest tween, which takes one second.
    for (int i = 0; i < 45; ++i) Frame();
    EXPECT_FLOAT_EQ(image->color.a, 0.25f);
    EXPECT_FLOAT_EQ(image->fillAmount, 1);
    EXPECT_EQ(text->color, Color::red());
    EXPECT_FLOAT_EQ(group->alpha, 0);
}

TEST_F(CanvasGroupTest, PreparedTweenAdaptersFindTheUiComponentOfTheNode) {
    Canvas* canvas = MakeCanvas();
    Image* image = MakeImage(canvas, "Image");
    image->fillAmount = 0;
    Text* text = MakeRect(canvas, "Text")->gameObject()->AddComponent<Text>();
    CanvasGroup* group = MakeRect(canvas, "Group")->gameObject()->AddComponent<CanvasGroup>();
    // "Fade" changes the colour's alpha on an image node and the group's alpha on a group node.
    EXPECT_TRUE(TweenTargets::Start("Fade", image->gameObject(), 0.0f, 0.0f));
    EXPECT_TRUE(TweenTargets::Start("FillAmount", image->gameObject(), 0.5f, 0.0f));
    EXPECT_TRUE(TweenTargets::Start("Fade", group->gameObject(), 0.0f, 0.0f));
    EXPECT_TRUE(TweenTargets::Start("Color", text->gameObject(), Color::green(), 0.0f));
    // A text has nothing to fill, so no tween starts and the caller is told.
    EXPECT_FALSE(TweenTargets::Start("FillAmount", text->gameObject(), 0.5f, 0.0f));
    Frame();
    EXPECT_FLOAT_EQ(image->color.a, 0);
    EXPECT_FLOAT_EQ(image->fillAmount, 0.5f);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_EQ(text->color, Color::green());
}
}  // namespace
