/*
 * Checks which graphics a screen point hits and in what order. Each test builds a small canvas
 * tree, queries EventSystem::RaycastAll through NamesAt, and compares the names from front to
 * back, so a wrong order fails just as a missing hit does. No frame runs between a change and the
 * next query, so sorting order, active state, group flags and screen size have to take effect at
 * once.
 */
#include "ui/graphic_raycaster.h"

#include "ui/canvas_group.h"
#include "ui/rect_mask_2d.h"
#include "ui/text.h"
#include "ui_fixture.h"

namespace {
using RaycastTest = UiTest;

std::vector<std::string> NamesAt(Vector2 screen) {
    std::vector<std::string> names;
    for (const RaycastResult& hit : EventSystem::RaycastAll(screen)) names.push_back(hit.gameObject->name());
    return names;
}

using Names = std::vector<std::string>;

TEST_F(RaycastTest, LaterSiblingsAndChildrenAreOnTop) {
    Canvas* canvas = MakeCanvas();
    Image* back = MakeImage(canvas, "Back", {}, {400, 400});
    MakeImage(back, "BackChild", {}, {50, 50});
    // Front is centred at x 690 and covers 590 to 790, so x 640 lies in both images while x 540
    // misses it.
    MakeImage(canvas, "Front", {150, 0}, {200, 200});
    EXPECT_EQ(NamesAt({540, 960}), (Names{"BackChild", "Back"}));
    EXPECT_EQ(NamesAt({640, 960}), (Names{"Front", "Back"}));
    // x 340 is exactly Back's left edge (540 - 200), and that edge counts as inside.
    EXPECT_EQ(NamesAt({340, 960}), (Names{"Back"}));
    EXPECT_EQ(EventSystem::Raycast({1000, 100}), nullptr);
    // Moving a sibling to the end puts it on top.
    back->transform()->SetAsLastSibling();
    EXPECT_EQ(NamesAt({640, 960}), (Names{"Back", "Front"}));
}

TEST_F(RaycastTest, CanvasesGoBySortingOrderThenHierarchy) {
    Canvas* low = MakeCanvas("Low", 0);
    Canvas* high = MakeCanvas("High", 5);
    Canvas* laterLow = MakeCanvas("LaterLow", 0);
    MakeImage(high, "OnHigh");
    MakeImage(low, "OnLow");
    MakeImage(laterLow, "OnLaterLow");
    // Order 5 comes first; the two canvases at 0 tie, and the later one in the hierarchy wins.
    EXPECT_EQ(NamesAt({540, 960}), (Names{"OnHigh", "OnLaterLow", "OnLow"}));
    high->sortingOrder = -1;
    EXPECT_EQ(NamesAt({540, 960}), (Names{"OnLaterLow", "OnLow", "OnHigh"}));
    // A disabled or inactive canvas takes no hits.
    laterLow->SetEnabled(false);
    low->gameObject()->SetActive(false);
    EXPECT_EQ(NamesAt({540, 960}), (Names{"OnHigh"}));
}

TEST_F(RaycastTest, OnlyActiveEnabledRaycastTargetsOutsideNonBlockingGroupsAndInsideMasksAreHit) {
    Canvas* canvas = MakeCanvas();
    Image* panel = MakeImage(canvas, "Panel", {}, {600, 600});
    Image* hidden = MakeImage(panel, "Hidden");
    Image* decoration = MakeImage(panel, "Decoration");
    Image* off = MakeImage(panel, "Off");
    Text* label = MakeRect(panel, "Label")->gameObject()->AddComponent<Text>();
    hidden->gameObject()->SetActive(false);
    decoration->raycastTarget = false;
    off->SetEnabled(false);
    EXPECT_EQ(NamesAt({540, 960}), (Names{"Label", "Panel"}));
    label->raycastTarget = false;
    EXPECT_EQ(NamesAt({540, 960}), (Names{"Panel"}));

    // A group that does not block raycasts lets hits through its whole subtree, itself included.
    Image* overlay = MakeImage(canvas, "Overlay", {}, {1080, 1920});
    MakeImage(overlay, "OverlayButton");
    CanvasGroup* group = overlay->gameObject()->AddComponent<CanvasGroup>();
    EXPECT_EQ(NamesAt({540, 960}).front(), "OverlayButton");
    group->blocksRaycasts = false;
    EXPECT_EQ(NamesAt({540, 960}), (Names{"Panel"}));
    // A transparent group still blocks: only blocksRaycasts decides.
    group->blocksRaycasts = true;
    group->alpha = 0;
    EXPECT_EQ(NamesAt({540, 960}).front(), "OverlayButton");
    group->SetEnabled(false);
    EXPECT_EQ(NamesAt({540, 960}).front(), "OverlayButton");
    // Overlay covers the whole canvas, so it has to go before the mask checks or its names would
    // join their lists.
    overlay->gameObject()->SetActive(false);

    // A mask clips its subtree: an item scrolled out of the viewport is not hit.
    RectTransform* viewport = MakeRect(canvas, "Viewport", {}, {200, 200});
    viewport->gameObject()->AddComponent<RectMask2D>();
    // Item spans y 1030 to 1130, but the viewport ends at 1060: y 1100 is in the item alone, y
    // 1055 in both. The viewport carries no graphic, so its own name is not expected.
    MakeImage(viewport, "Item", {0, 120}, {100, 100});
    EXPECT_EQ(NamesAt({540, 960 + 140}), (Names{"Panel"}));
    EXPECT_EQ(NamesAt({540, 960 + 95}), (Names{"Item", "Panel"}));
}

TEST_F(RaycastTest, ScreenPointsAreLetterboxedOntoTheCanvas) {
    Canvas* canvas = MakeCanvas();
    Image* corner = MakeImage(canvas, "Corner", {}, {100, 100});
    RectTransform* rt = corner->rectTransform();
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->SetAnchoredPosition({0, 0});
    Screen::SetSize(1080, 1080);  // the canvas spans x 236.25 to 843.75 at scale 0.5625
    // (240, 5) becomes canvas point (6.7, 8.9), inside the 100-pixel corner. x 230 falls in the
    // left bar, and x 300 becomes 113.3, past the image, although it is under 100 screen pixels
    // from the canvas edge.
    EXPECT_EQ(NamesAt({240, 5}), (Names{"Corner"}));
    EXPECT_TRUE(NamesAt({230, 5}).empty());
    EXPECT_TRUE(NamesAt({240 + 60, 5}).empty());
}
}  // namespace
