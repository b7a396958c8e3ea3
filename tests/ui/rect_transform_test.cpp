#include "ui/rect_transform.h"

#include "render/camera.h"
#include "ui/canvas_space.h"
#include "ui/canvas_update.h"
#include "ui_fixture.h"

namespace {
using RectTransformTest = UiTest;

TEST_F(RectTransformTest, AnchorsAndPivotsPlaceNodesInCanvasPixels) {
    Canvas* canvas = MakeCanvas();
    ExpectNear(canvas->transform()->position(), {540, 960});
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Vector2 world;  // the pivot on the canvas
        Rect rect;      // on the canvas
    };
    const Case cases[] = {
        {"centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 100},
         {540, 960},
         {490, 910, 100, 100}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {200, 100}, {10, 20}, {10, 20, 200, 100}},
        {"top-right corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -20},
         {100, 50},
         {1070, 1900},
         {970, 1850, 100, 50}},
        {"bottom bar", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0}, {1080, 260}, {540, 0}, {0, 0, 1080, 260}},
        {"full stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {540, 960}, {0, 0, 1080, 1920}},
        {"top strip with margins",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, -10},
         {-40, 200},
         {540, 1910},
         {20, 1710, 1040, 200}},
        {"off-centre pivot",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 1},
         {100, 0},
         {200, 100},
         {640, 960},
         {640, 860, 200, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform* rt = MakeRect(canvas, c.what);
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->sizeDelta = c.sizeDelta;
        rt->SetAnchoredPosition(c.anchoredPosition);
        ExpectNear(rt->transform()->position(), c.world);
        const Rect r = rt->canvasRect();
        ExpectNear(r.min(), c.rect.min());
        ExpectNear(r.size(), c.rect.size());
    }
}

TEST_F(RectTransformTest, NestedNodesAnchorToTheirParentsRectangle) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = MakeRect(canvas, "Panel");
    panel->anchorMin = panel->anchorMax = panel->pivot = {0, 0};
    panel->sizeDelta = {400, 400};
    panel->SetAnchoredPosition({100, 100});
    RectTransform* badge = MakeRect(panel, "Badge", {}, {20, 20});
    badge->anchorMin = badge->anchorMax = {1, 1};
    badge->SetAnchoredPosition({-10, -10});
    ExpectNear(badge->transform()->position(), {490, 490});
    // The parent scaled by 2 around its pivot scales the child's place too.
    panel->transform()->SetLocalScale({2, 2, 1});
    ExpectNear(badge->transform()->position(), {100 + 2 * 390, 100 + 2 * 390});
    ExpectNear(badge->canvasRect().size(), {40, 40});
}

TEST_F(RectTransformTest, TransformAndAnchoredPositionFollowWhicheverChangedLast) {
    Canvas* canvas = MakeCanvas();
    RectTransform* rt = MakeRect(canvas, "Node");
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->SetAnchoredPosition({0, 0});

    // A tween or SetPosition moves the Transform: anchoredPosition follows.
    rt->transform()->SetPosition({300, 400, 0});
    rt->Sync();
    ExpectNear(rt->anchoredPosition, {300, 400});

    // A new anchoredPosition (as a scene or game code writes it) moves the Transform.
    rt->anchoredPosition = {50, 60};
    rt->Sync();
    ExpectNear(rt->transform()->position(), {50, 60});

    // New anchors keep anchoredPosition and move the node.
    rt->anchorMin = rt->anchorMax = {1, 1};
    rt->Sync();
    ExpectNear(rt->transform()->position(), {1130, 1980});

    // A scene that gives only the Transform position keeps it.
    GameObject* placed = GameObject::Create("Placed", canvas->transform());
    placed->transform()->SetLocalPosition({0, -605, 0});
    RectTransform* placedRect = placed->AddComponent<RectTransform>();
    ExpectNear(placedRect->transform()->position(), {540, 355});
    ExpectNear(placedRect->anchoredPosition, {0, -605});
}

TEST_F(RectTransformTest, ChildrenFollowTheEdgeTheyAreAnchoredToWhenTheParentResizes) {
    Canvas* canvas = MakeCanvas();
    RectTransform* list = MakeRect(canvas, "List", {}, {300, 400});
    RectTransform* header = MakeRect(list, "Header", {}, {300, 50});
    header->anchorMin = header->anchorMax = header->pivot = {0.5f, 1};
    header->SetAnchoredPosition({0, 0});
    ExpectNear(header->transform()->position(), {540, 1160});
    list->sizeDelta = {300, 600};
    CanvasUpdate::RunTree(canvas);
    ExpectNear(header->transform()->position(), {540, 1260});
}

// A change elsewhere in the tree does not walk hidden nodes; a hidden node under a resized parent is
// still in step when its rectangle is asked for and once it is shown.
TEST_F(RectTransformTest, AHiddenNodeUnderAResizedParentIsInStepWhenAskedForOrShown) {
    Canvas* canvas = MakeCanvas();
    RectTransform* list = MakeRect(canvas, "List", {}, {300, 400});
    RectTransform* dot = MakeRect(canvas, "Dot", {0, -500}, {10, 10});
    RectTransform* hidden[2];
    for (RectTransform*& rt : hidden) {
        rt = MakeRect(list, "Hidden", {}, {300, 50});
        rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 1};
        rt->SetAnchoredPosition({0, 0});
        rt->gameObject()->SetActive(false);
    }
    Frame();
    list->sizeDelta = {300, 600};
    for (bool on : {false, true}) {
        dot->gameObject()->SetActive(on);
        Frame();
    }

    const Rect asked = hidden[0]->canvasRect();
    ExpectNear(asked.min(), {390, 1210});
    ExpectNear(asked.size(), {300, 50});

    hidden[1]->gameObject()->SetActive(true);
    Frame();
    ExpectNear(hidden[1]->transform()->position(), {540, 1260});
    ExpectNear(hidden[1]->anchoredPosition, {0, 0});
}

// A node made hidden gets no Awake; as a scene file gives it, its anchored position still places its
// Transform in the next frame, so code reading where it is gets the right point before it is shown.
TEST_F(RectTransformTest, ANodeMadeHiddenIsPlacedByItsAnchorsInTheNextFrame) {
    Canvas* canvas = MakeCanvas();
    Frame();
    GameObject* go = GameObject::Create("Hidden", canvas->transform());
    go->SetActive(false);
    RectTransform* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {1, 0};
    rt->anchoredPosition = {-40, 30};
    Frame();
    ExpectNear(rt->transform()->position(), {1040, 30});
    ExpectNear(rt->transform()->localPosition(), {500, -930});
}

TEST_F(RectTransformTest, ContainsFollowsRotationAndAScaledAwayNodeHasNoInside) {
    Canvas* canvas = MakeCanvas();
    RectTransform* bar = MakeRect(canvas, "Bar", {}, {200, 100});
    EXPECT_TRUE(bar->Contains({540 + 90, 960}));
    EXPECT_FALSE(bar->Contains({540, 960 + 90}));
    bar->transform()->SetLocalRotationZ(90);
    EXPECT_FALSE(bar->Contains({540 + 90, 960}));
    EXPECT_TRUE(bar->Contains({540, 960 + 90}));
    bar->transform()->SetLocalScale({0, 0, 1});
    EXPECT_FALSE(bar->Contains({540, 960}));
}

TEST_F(RectTransformTest, ScreenAndCanvasPointsConvertWithLetterboxing) {
    struct Case {
        int w, h;
        Vector2 canvas, screen;
    };
    const Case cases[] = {
        // The reference size: the same points.
        {1080, 1920, {0, 0}, {0, 0}},
        {1080, 1920, {1080, 1920}, {1080, 1920}},
        // A square window: scale 0.5625, bars left and right.
        {1080, 1080, {0, 0}, {236.25f, 0}},
        {1080, 1080, {1080, 1920}, {843.75f, 1080}},
        {1080, 1080, {540, 960}, {540, 540}},
        // A tall window: scale 0.5, bars above and below.
        {540, 1200, {0, 0}, {0, 120}},
        {540, 1200, {1080, 1920}, {540, 1080}},
        {540, 1200, {200, 400}, {100, 320}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.w << "x" << c.h << " canvas " << c.canvas.x << "," << c.canvas.y);
        Screen::SetSize(c.w, c.h);
        ExpectNear(CanvasSpace::CanvasToScreen(c.canvas), c.screen);
        ExpectNear(CanvasSpace::ScreenToCanvas(c.screen), c.canvas);
    }
}

// Canvas points meet the world through the camera: on a letterboxed window the canvas centre is the
// camera's centre, the canvas top edge the top of its view, and the way back gives the same point.
TEST_F(RectTransformTest, CanvasPointsAndWorldPointsConvertThroughTheCamera) {
    EXPECT_FALSE(CanvasSpace::CanvasToWorld({540, 960}).has_value());  // no camera yet
    GameObject* eye = GameObject::Create("Main Camera");
    eye->transform()->SetPosition({2, 1, -10});
    Camera* camera = eye->AddComponent<Camera>();
    camera->orthographicSize = 10;
    Screen::SetSize(1080, 1080);  // bars left and right
    ExpectNear3(*CanvasSpace::CanvasToWorld({540, 960}), Vector3{2, 1, 0});
    ExpectNear3(*CanvasSpace::CanvasToWorld({540, 1920}, 3), Vector3{2, 11, 3});
    const Vector3 world = *CanvasSpace::CanvasToWorld({100, 300});
    ExpectNear(*CanvasSpace::WorldToCanvas(world), Vector2{100, 300});
}
}  // namespace
