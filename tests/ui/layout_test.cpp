#include "ui/content_size_fitter.h"
#include "ui/grid_layout_group.h"
#include "ui/horizontal_or_vertical_layout_group.h"
#include "ui_fixture.h"

namespace {
// A 400 × 400 group at the canvas centre: its rectangle spans x 340 to 740 and y 760 to 1160.
class LayoutTest : public UiTest {
  protected:
    template <class Group>
    Group* MakeGroup() {
        group = MakeRect(MakeCanvas(), "Group", {}, {400, 400});
        return group->gameObject()->template AddComponent<Group>();
    }
    RectTransform* Child(Vector2 size, bool active = true) {
        RectTransform* rt = MakeRect(group, "Child", {}, size);
        rt->gameObject()->SetActive(active);
        children.push_back(rt);
        return rt;
    }
    void ExpectRects(const std::vector<Rect>& expected) {
        std::vector<RectTransform*> active;
        for (RectTransform* c : children)
            if (c->gameObject()->activeSelf()) active.push_back(c);
        ASSERT_EQ(active.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "child " << i);
            const Rect r = active[i]->canvasRect();
            ExpectNear(r.min(), expected[i].min());
            ExpectNear(r.size(), expected[i].size());
        }
    }
    RectTransform* group = nullptr;
    std::vector<RectTransform*> children;
};

TEST_F(LayoutTest, AColumnStacksActiveChildrenFromTheTopWithPaddingSpacingAndAlignment) {
    VerticalLayoutGroup* column = MakeGroup<VerticalLayoutGroup>();
    column->padding = {10, 20, 30, 40};
    column->spacing = 5;
    Child({100, 50});
    Child({200, 60});
    Child({100, 100}, false);
    Child({50, 50});
    Frame();
    ExpectRects({{350, 1080, 100, 50}, {350, 1015, 200, 60}, {350, 960, 50, 50}});

    // Centred: the 200 × 170 block in the middle of the padded area, each child centred across it.
    column->childAlignment = TextAnchor::MiddleCenter;
    Frame();
    ExpectRects({{485, 1000, 100, 50}, {435, 935, 200, 60}, {510, 880, 50, 50}});
}

TEST_F(LayoutTest, ARowRunsRightwardsAndItsFitterSizesTheGroup) {
    HorizontalLayoutGroup* row = MakeGroup<HorizontalLayoutGroup>();
    row->spacing = 10;
    row->childAlignment = TextAnchor::LowerRight;
    Child({100, 50});
    Child({60, 80});
    Frame();
    ExpectRects({{570, 760, 100, 50}, {680, 760, 60, 80}});

    group->gameObject()->AddComponent<ContentSizeFitter>()->horizontalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    row->padding = {5, 5, 0, 0};
    Frame();
    EXPECT_FLOAT_EQ(group->size().x, 180);
    EXPECT_FLOAT_EQ(group->size().y, 400);  // the other axis is not fitted
    ExpectRects({{455, 760, 100, 50}, {565, 760, 60, 80}});
}

TEST_F(LayoutTest, AGridSizesItsCellsAndFillsThemFromItsStartCorner) {
    GridLayoutGroup* grid = MakeGroup<GridLayoutGroup>();
    grid->cellSize = {100, 100};
    grid->spacing = {10, 10};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    for (int i = 0; i < 4; ++i) Child({30, 30});
    Child({30, 30}, false);
    group->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    Frame();
    // Two rows of 100 with 10 between: the group is 210 high around its centre (y 855 to 1065).
    EXPECT_FLOAT_EQ(group->size().y, 210);
    ExpectRects({{340, 965, 100, 100}, {450, 965, 100, 100}, {560, 965, 100, 100}, {340, 855, 100, 100}});

    // Flexible: as many columns as fit the 400 width (3), filled from the lower right, the block of
    // three columns against the right edge.
    grid->constraint = GridLayoutGroup::Constraint::Flexible;
    grid->startCorner = GridLayoutGroup::Corner::LowerRight;
    grid->childAlignment = TextAnchor::UpperRight;
    Frame();
    EXPECT_FLOAT_EQ(group->size().y, 210);
    ExpectRects({{640, 855, 100, 100}, {530, 855, 100, 100}, {420, 855, 100, 100}, {640, 965, 100, 100}});
}

TEST_F(LayoutTest, AMovedChildStaysUntilTheLayoutHasAReasonToChange) {
    MakeGroup<VerticalLayoutGroup>();
    RectTransform* first = Child({100, 100});
    RectTransform* second = Child({100, 100}, false);
    Frame();
    first->transform()->SetPosition({100, 100, 0});  // as a tween would
    Frame();
    ExpectNear(first->transform()->position(), {100, 100});
    second->gameObject()->SetActive(true);
    Frame();
    ExpectRects({{340, 1060, 100, 100}, {340, 960, 100, 100}});
}
// The per-frame pass keeps a flat copy of the active tree; every change of the tree's shape must reach it.
TEST_F(LayoutTest, TheFramePassFollowsChildrenAddedMovedInAndGroupsRemoved) {
    VerticalLayoutGroup* column = MakeGroup<VerticalLayoutGroup>();
    Child({100, 100});
    Frame();
    Child({100, 50});  // created under the group after the copy was made
    Frame();
    ExpectRects({{340, 1060, 100, 100}, {340, 1010, 100, 50}});

    Canvas* canvas = group->transform()->parent()->gameObject()->GetComponent<Canvas>();
    RectTransform* elsewhere = MakeRect(canvas, "Elsewhere", {300, 0}, {100, 20});
    Frame();
    elsewhere->transform()->SetParent(group->transform());
    children.push_back(elsewhere);
    Frame();
    ExpectRects({{340, 1060, 100, 100}, {340, 1010, 100, 50}, {340, 990, 100, 20}});

    // Without its group the children stay where they are and still follow their own anchors.
    Destroy(column);
    Frame();
    children[0]->SetAnchoredPosition({0, 0});
    Frame();
    ExpectRects({{490, 910, 100, 100}, {340, 1010, 100, 50}, {340, 990, 100, 20}});
}
}  // namespace
