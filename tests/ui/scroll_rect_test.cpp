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
        canvas = MakeCanvas();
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

    Canvas* canvas = nullptr;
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

TEST_F(ScrollRectTest, TheWheelScrollsTheViewUnderThePointerOnly) {
    Build(true, 10);  // the column, 600 hidden below, at the screen's centre (540, 960)
    // A second view lower on the screen (x 340..740, y 160..360), with a content that can scroll both ways.
    RectTransform* otherView = MakeImage(canvas, "Other", {0, -700}, {400, 200})->rectTransform();
    auto* other = otherView->gameObject()->AddComponent<ScrollRect>();
    other->content = MakeRect(otherView, "Row", {300, 0}, {1000, 600});  // x 340..1340, y -40..560
    Frame();
    EXPECT_FLOAT_EQ(other->content->canvasRect().y, -40);

    struct Case {
        Vector2 at, notches;
        float top;  // the column's top edge after the turn
    };
    const Case cases[] = {
        {{540, 960}, {0, -1}, 1280},   // down over an item of the column: 120 further down the list
        {{540, 960}, {0, -9}, 1760},   // past the end: clamped at the bottom
        {{700, 1100}, {0, 2}, 1520},   // up over another of its items: back by 240
        {{540, 1500}, {0, -3}, 1520},  // above the view: nothing under the pointer scrolls
        {{540, 260}, {0, -3}, 1520},   // over the other view: the column stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y << " " << c.notches.y);
        Input::FeedScroll(c.at, c.notches);
        Frame();
        EXPECT_FLOAT_EQ(contentRect().yMax(), c.top);
        EXPECT_FALSE(Input::GetMouseButton(0));  // a wheel turn presses nothing
    }
    // The other view took the last turn: its content (both axes free) moved up as far as its bottom
    // allows (200 of the 360), and not sideways.
    EXPECT_FLOAT_EQ(other->content->canvasRect().x, 340);
    EXPECT_FLOAT_EQ(other->content->canvasRect().y, 160);
}

TEST_F(ScrollRectTest, OnARowTheWheelsDownGoesRightAndASidewaysTurnToo) {
    Build(false, 8);  // 800 wide: 400 hidden on the right
    scroll->vertical = false;
    EXPECT_FLOAT_EQ(contentRect().xMin(), 340);
    Input::FeedScroll({540, 960}, {0, -1});
    Frame();
    EXPECT_FLOAT_EQ(contentRect().xMin(), 220);  // 120 to the right along the row
    Input::FeedScroll({540, 960}, {2, 0});
    Frame();
    EXPECT_FLOAT_EQ(contentRect().xMin(), -20);
    Input::FeedScroll({540, 960}, {0, 5});
    Frame();
    EXPECT_FLOAT_EQ(contentRect().xMin(), 340);  // back at the left end, clamped
}
}  // namespace
