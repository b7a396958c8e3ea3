#include "ui/scroll_rect.h"

#include "ui/content_size_fitter.h"
#include "ui/horizontal_or_vertical_layout_group.h"
#include "ui_fixture.h"

namespace {
// A 400 × 400 scroll view at the canvas centre whose content lists `count` 100 × 100 items in a column
// (pinned at the top) or a row (pinned at the left), growing with them.
class ScrollRectTest : public UiTest {
  protected:
    void Build(bool column, int count) {
        Canvas* canvas = MakeCanvas();
        view = MakeImage(canvas, "View", {}, {400, 400})->rectTransform();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        content = MakeRect(view, "Content", {}, {400, 400});
        if (column) {
            content->anchorMin = content->anchorMax = content->pivot = {0.5f, 1};
            content->gameObject()->AddComponent<VerticalLayoutGroup>();
            content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit =
                ContentSizeFitter::FitMode::PreferredSize;
        } else {
            content->anchorMin = content->anchorMax = content->pivot = {0, 0.5f};
            content->gameObject()->AddComponent<HorizontalLayoutGroup>();
            content->gameObject()->AddComponent<ContentSizeFitter>()->horizontalFit =
                ContentSizeFitter::FitMode::PreferredSize;
        }
        content->SetAnchoredPosition({0, 0});
        for (int i = 0; i < count; ++i)
            items.push_back(MakeImage(content, "Item", {}, {100, 100})->gameObject());
        scroll->content = content;
        Frame();
    }
    Rect contentRect() { return content->canvasRect(); }

    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<GameObject*> items;
};

TEST_F(ScrollRectTest, VerticalNormalisedPositionsMoveTheContentAndAreClamped) {
    Build(true, 10);  // 1000 high in a 400 view: 600 hidden
    EXPECT_FLOAT_EQ(contentRect().height, 1000);
    EXPECT_FLOAT_EQ(contentRect().yMax(), 1160);  // the top shown
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    struct Case {
        float set, read, top;
    };
    for (const Case& c : {Case{0, 0, 1760}, Case{0.5f, 0.5f, 1460}, Case{2, 1, 1160}, Case{-1, 0, 1760}}) {
        SCOPED_TRACE(c.set);
        scroll->SetVerticalNormalizedPosition(c.set);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.read, 1e-5f);
        EXPECT_NEAR(contentRect().yMax(), c.top, 1e-3f);
    }
    // Setting the position of an axis that does not scroll changes nothing.
    scroll->SetHorizontalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(contentRect().x, 340);
}

TEST_F(ScrollRectTest, HorizontalNormalisedPositionsMoveTheContent) {
    Build(false, 8);  // 800 wide: 400 hidden
    EXPECT_FLOAT_EQ(contentRect().xMin(), 340);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);
    scroll->SetHorizontalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(contentRect().xMin(), -60);
    scroll->SetNormalizedPosition({0.25f, 0.5f});
    EXPECT_FLOAT_EQ(contentRect().xMin(), 240);
    ExpectNear(scroll->normalizedPosition(), {0.25f, 0});
}

TEST_F(ScrollRectTest, AGrownListScrollsByItsNewSizeAndAShortOneStaysPinned) {
    Build(true, 3);  // 300 high in a 400 view: nothing to scroll
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(contentRect().yMax(), 1160);
    // Items shown this frame count at once: the list is 700 high now.
    for (int i = 0; i < 4; ++i) items.push_back(MakeImage(content, "More", {}, {100, 100})->gameObject());
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(contentRect().yMax(), 1160 + 300);
    // Hiding items shrinks the list; the frame's update clamps the content back.
    for (int i = 0; i < 5; ++i) items[static_cast<size_t>(i)]->SetActive(false);
    Frame();
    EXPECT_FLOAT_EQ(contentRect().height, 200);
    EXPECT_FLOAT_EQ(contentRect().yMax(), 1160);
}
}  // namespace
