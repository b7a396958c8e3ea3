// UI drawing on offscreen pixels: over the world, canvas order, fills, canvas-group alpha, tints,
// clipping, text and the input caret.
#include "core/time.h"
#include "draw_fixture.h"
#include "ui/button.h"
#include "ui/canvas_group.h"
#include "ui/event_system.h"
#include "ui/input_field.h"
#include "ui/rect_mask_2d.h"
#include "ui/scroll_rect.h"
#include "ui/text.h"

namespace {
class UiDrawTest : public DrawTest {
  protected:
    void TearDown() override {
        EventSystem::current()->Reset();
        DrawTest::TearDown();
    }
    // Canvas pixels with a colour other than black inside a canvas box.
    int LitPixels(Vector2 min, Vector2 size) const {
        int lit = 0;
        for (float y = min.y; y < min.y + size.y; y += 2)
            for (float x = min.x; x < min.x + size.x; x += 2)
                if (CanvasPixel({x, y}) != kBlack) ++lit;
        return lit;
    }
};

TEST_F(UiDrawTest, TheUiDrawsOverTheWorldAndCanvasesBySortingOrder) {
    SpriteRenderer* sr = Place("World", Solid(kRed, 300, 300), {0, 0});
    sr->sortingLayerName = "Front";
    sr->sortingOrder = 1000;
    Canvas* high = MakeCanvas(5);
    MakeImage(high, "High", {100, 0}, {200, 200}, Color::green());
    Canvas* low = MakeCanvas(0);  // later in the hierarchy, lower order: below High
    MakeImage(low, "Low", {0, 0}, {200, 200}, {0, 0, 1, 1});
    Draw();
    EXPECT_EQ(CanvasPixel({540 - 80, 960}), kBlue);   // Low over the world
    EXPECT_EQ(CanvasPixel({540 + 50, 960}), kGreen);  // High over Low
    EXPECT_EQ(CanvasPixel({540 - 200, 960}), kRed);   // the world beside them
}

// A ScreenSpaceCamera canvas sorts with the world: a full-screen backdrop at order -10 lies behind a
// sprite at order 0 and in front of one at -20, and a sprite at order 10 (a particle trail) draws over
// it; an overlay canvas still covers everything.
TEST_F(UiDrawTest, ACameraCanvasSortsAmongTheWorldByItsOrder) {
    Place("Behind", Solid(kRed, 600, 600), {0, 0})->sortingOrder = -20;
    Place("Figure", Solid(kGreen, 100, 100), {-1.5f, 0})->sortingOrder = 0;
    Place("Over", Solid(kGreen, 100, 100), {1.5f, 0})->sortingOrder = 10;
    Canvas* backdrop = MakeCanvas(-10);
    backdrop->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
    MakeImage(backdrop, "Backdrop", {0, 0}, {1080, 1920}, {0, 0, 1, 1});
    Canvas* overlay = MakeCanvas(-50);
    MakeImage(overlay, "Top", {0, -600}, {200, 200}, Color::red());
    Draw();
    EXPECT_EQ(CanvasPixel({540, 1300}), kBlue);               // the backdrop over the sprite behind it
    EXPECT_EQ(CanvasPixel({540 - 1.5f * 192, 960}), kGreen);  // the figure in front of the backdrop
    EXPECT_EQ(CanvasPixel({540 + 1.5f * 192, 960}), kGreen);  // the trail over the canvas
    EXPECT_EQ(CanvasPixel({540, 360}), kRed);                 // the overlay over all of it
}

TEST_F(UiDrawTest, LaterSiblingsAndChildrenDrawOnTop) {
    Canvas* canvas = MakeCanvas();
    Image* parent = MakeImage(canvas, "Parent", {0, 0}, {400, 400}, Color::red());
    MakeImage(parent, "Child", {0, 0}, {100, 100}, Color::green());
    MakeImage(canvas, "Sibling", {150, 0}, {100, 100}, {0, 0, 1, 1});
    Draw();
    EXPECT_EQ(CanvasPixel({540, 960}), kGreen);
    EXPECT_EQ(CanvasPixel({690, 960}), kBlue);
    EXPECT_EQ(CanvasPixel({540, 1100}), kRed);
}

TEST_F(UiDrawTest, FillAmountsShowTheirPartOfTheImage) {
    struct Case {
        const char* what;
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        std::vector<std::pair<Vector2, bool>> probes;  // offsets from the image's centre → shown
    } cases[] = {
        {"horizontal from the left",
         Image::FillMethod::Horizontal,
         0,
         true,
         0.25f,
         {{{-180, 0}, true}, {{-90, 0}, false}, {{150, 0}, false}}},
        {"horizontal from the right",
         Image::FillMethod::Horizontal,
         1,
         true,
         0.75f,
         {{{-180, 0}, false}, {{-60, 0}, true}, {{180, 0}, true}}},
        {"vertical from the bottom",
         Image::FillMethod::Vertical,
         0,
         true,
         0.5f,
         {{{0, -150}, true}, {{0, 20}, false}}},
        {"radial a quarter from the top, clockwise",
         Image::FillMethod::Radial360,
         2,
         true,
         0.25f,
         {{{100, 100}, true}, {{-100, 100}, false}, {{100, -100}, false}, {{-100, -100}, false}}},
        {"radial three eighths from the bottom, counter-clockwise",
         Image::FillMethod::Radial360,
         0,
         false,
         0.375f,
         {{{100, -100}, true}, {{150, 60}, true}, {{60, 150}, false}, {{-100, -100}, false}}},
        {"radial full",
         Image::FillMethod::Radial360,
         0,
         true,
         1.0f,
         {{{100, 100}, true}, {{-100, 100}, true}, {{100, -100}, true}, {{-100, -100}, true}}},
        {"empty", Image::FillMethod::Horizontal, 0, true, 0.0f, {{{-180, 0}, false}, {{0, 0}, false}}},
    };
    for (const Case& c : cases) {
        SetUp();
        Canvas* canvas = MakeCanvas();
        Image* image = MakeImage(canvas, "Fill", {0, 0}, {400, 400}, Color::white(), Solid(kGreen, 50, 50));
        image->type = Image::Type::Filled;
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillClockwise = c.clockwise;
        image->fillAmount = c.amount;
        Draw();
        for (const auto& [offset, shown] : c.probes)
            EXPECT_EQ(CanvasPixel({540 + offset.x, 960 + offset.y}), shown ? kGreen : kBlack)
                << c.what << " at " << offset.x << ", " << offset.y;
    }
}

TEST_F(UiDrawTest, CanvasGroupAlphasMultiplyDownTheTree) {
    Canvas* canvas = MakeCanvas();
    RectTransform* outer = MakeRect(canvas, "Outer", {0, 0}, {1080, 1920});
    outer->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Image* half = MakeImage(outer, "Half", {-200, 0}, {200, 200}, Color::white());
    RectTransform* inner = MakeRect(outer, "Inner", {200, 0}, {200, 200});
    inner->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    MakeImage(inner, "Quarter", {0, 0}, {200, 200}, Color::white());
    CanvasGroup* off =
        MakeRect(outer, "Off", {0, 400}, {200, 200})->gameObject()->AddComponent<CanvasGroup>();
    off->alpha = 0.2f;
    off->SetEnabled(false);  // a disabled group does nothing
    MakeImage(off, "Plain", {0, 0}, {200, 200}, Color::white());
    Draw();
    EXPECT_NEAR(CanvasPixel({340, 960}).g, 128, 1);
    EXPECT_NEAR(CanvasPixel({740, 960}).g, 64, 1);
    EXPECT_NEAR(CanvasPixel({540, 1360}).g, 128, 1);
    half->color.a = 0.5f;  // the graphic's own alpha multiplies in too
    Redraw();
    EXPECT_NEAR(CanvasPixel({340, 960}).g, 64, 1);
}

TEST_F(UiDrawTest, AButtonIsTintedWhilePressedAndWhenNotInteractable) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = MakeRect(canvas, "Panel", {0, 0}, {400, 400});
    Image* image = MakeImage(panel, "Button", {0, 0}, {300, 300}, Color::white());
    Button* button = image->gameObject()->AddComponent<Button>();
    Draw();
    EXPECT_EQ(CanvasPixel({540, 960}).g, 255);
    PointerEventData data;
    button->OnPointerDown(data);
    Redraw();
    EXPECT_NEAR(CanvasPixel({540, 960}).g, 200, 1);  // pressedColor 0.784
    button->OnPointerUp(data);
    button->interactable = false;
    Redraw();
    EXPECT_NEAR(CanvasPixel({540, 960}).g, 100, 1);  // disabledColor: 0.784 at half alpha
    button->interactable = true;
    // A canvas group that is not interactable, on the canvas or on a node between, disables it too.
    for (Component* holder : {static_cast<Component*>(canvas), static_cast<Component*>(panel)}) {
        CanvasGroup* group = holder->gameObject()->AddComponent<CanvasGroup>();
        group->interactable = false;
        Redraw();
        EXPECT_NEAR(CanvasPixel({540, 960}).g, 100, 1) << holder->name();
        group->SetEnabled(false);
        Redraw();
        EXPECT_EQ(CanvasPixel({540, 960}).g, 255) << holder->name();
    }
}

// Stretched rectangles take their size from their parent's, at every depth; below a node without a
// rectangle the parent's size is nothing, and sizeDelta alone is the size.
TEST_F(UiDrawTest, StretchedRectanglesTakeTheirSizeFromTheirParents) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = MakeRect(canvas, "Panel", {0, 0}, {400, 400});
    const auto stretch = [](RectTransform* rt, Vector2 sizeDelta) {
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, 1};
        rt->sizeDelta = sizeDelta;
        return rt;
    };
    RectTransform* inset = stretch(MakeRect(panel, "Inset", {0, 0}, {}), {-100, -100});
    stretch(MakeImage(inset, "Fill", {0, 0}, {}, Color::green())->rectTransform(), {0, 0});
    GameObject* plain = GameObject::Create("Plain", panel->transform());
    plain->transform()->SetLocalPosition({0, 600, 0});
    GameObject* dot = GameObject::Create("Dot", plain->transform());
    stretch(dot->AddComponent<RectTransform>(), {100, 100});
    dot->AddComponent<Image>()->color = Color::red();
    Draw();
    EXPECT_EQ(CanvasPixel({540 + 140, 960}), kGreen);
    EXPECT_EQ(CanvasPixel({540 + 160, 960}), kBlack);
    EXPECT_EQ(CanvasPixel({540 + 40, 1560}), kRed);
    EXPECT_EQ(CanvasPixel({540 + 70, 1560}), kBlack);
}

TEST_F(UiDrawTest, ScrollViewsAndMasksClipWhatIsBelowThem) {
    Canvas* canvas = MakeCanvas();
    RectTransform* scroll = MakeRect(canvas, "Scroll", {0, 0}, {400, 400});
    ScrollRect* sr = scroll->gameObject()->AddComponent<ScrollRect>();
    RectTransform* viewport = MakeRect(scroll, "Viewport", {0, 0}, {400, 200});
    Image* content = MakeImage(viewport, "Content", {0, 0}, {800, 800}, Color::green());
    sr->viewport = viewport;
    sr->content = content->rectTransform();
    RectTransform* masked = MakeRect(canvas, "Masked", {0, 600}, {100, 100});
    masked->gameObject()->AddComponent<RectMask2D>();
    MakeImage(masked, "Wide", {0, 0}, {600, 60}, Color::red());
    Draw();
    EXPECT_EQ(CanvasPixel({540, 960}), kGreen);
    EXPECT_EQ(CanvasPixel({540, 960 + 150}), kBlack);  // inside the content, outside the viewport
    EXPECT_EQ(CanvasPixel({540 + 300, 960}), kBlack);
    EXPECT_EQ(CanvasPixel({540, 1560}), kRed);
    EXPECT_EQ(CanvasPixel({540 + 100, 1560}), kBlack);
}

TEST_F(UiDrawTest, TextIsDrawnInsideItsRectangleByAlignment) {
    Canvas* canvas = MakeCanvas();
    Text* left = MakeRect(canvas, "Left", {0, 300}, {800, 120})->gameObject()->AddComponent<Text>();
    left->text = "Bridal Duel";
    left->fontSize = 60;
    left->alignment = TextAnchor::MiddleLeft;
    Text* right = MakeRect(canvas, "Right", {0, -300}, {800, 120})->gameObject()->AddComponent<Text>();
    right->text = "Bridal Duel";
    right->fontSize = 60;
    right->alignment = TextAnchor::MiddleRight;
    Draw();
    // Left-aligned: ink in the left half only; right-aligned: the right half only; none above or below.
    EXPECT_GT(LitPixels({140, 1200}, {400, 120}), 50);
    EXPECT_EQ(LitPixels({540, 1200}, {400, 120}), 0);
    EXPECT_EQ(LitPixels({140, 600}, {400, 120}), 0);
    EXPECT_GT(LitPixels({540, 600}, {400, 120}), 50);
    EXPECT_EQ(LitPixels({140, 1330}, {800, 100}), 0);
    right->color = Color::clear();
    Redraw();
    EXPECT_EQ(LitPixels({540, 600}, {400, 120}), 0);
}

TEST_F(UiDrawTest, LongTextWrapsAtTheRectangleWidth) {
    Canvas* canvas = MakeCanvas();
    Text* text = MakeRect(canvas, "Para", {0, 0}, {300, 600})->gameObject()->AddComponent<Text>();
    text->text = "one two three four five six seven";
    text->fontSize = 50;
    text->alignment = TextAnchor::UpperCenter;
    Draw();
    // From the top down, lines of about 60 canvas pixels, none wider than the rectangle.
    EXPECT_GT(LitPixels({390, 1200}, {300, 60}), 20);
    EXPECT_GT(LitPixels({390, 1080}, {300, 60}), 20);
    EXPECT_EQ(LitPixels({540 + 160, 660}, {300, 600}), 0);
    EXPECT_EQ(LitPixels({390, 660}, {300, 200}), 0);
}

TEST_F(UiDrawTest, ABestFitTextTooLongForItsPlateShrinksOntoOneLine) {
    Canvas* canvas = MakeCanvas();
    // A plate of one line's height: a long name wraps below it unless it is drawn smaller.
    Text* name = MakeRect(canvas, "Name", {0, 0}, {300, 60})->gameObject()->AddComponent<Text>();
    name->text = "Bhagyashri Kulkarni";
    name->fontSize = 40;
    name->alignment = TextAnchor::MiddleCenter;
    Draw();
    EXPECT_GT(LitPixels({390, 990}, {300, 100}), 0);  // the wrapped lines spill out of the plate
    name->resizeTextForBestFit = true;
    Redraw();
    EXPECT_EQ(LitPixels({390, 990}, {300, 100}), 0);
    EXPECT_EQ(LitPixels({390, 830}, {300, 100}), 0);
    EXPECT_GT(LitPixels({390, 930}, {300, 60}), 50);
    // The smallest size is a floor: a text that cannot fit even then still shows, at that size.
    name->resizeTextMinSize = 36;
    Redraw();
    EXPECT_GT(LitPixels({390, 990}, {300, 100}), 0);
}

TEST_F(UiDrawTest, TheFocusedInputFieldShowsABlinkingCaret) {
    Canvas* canvas = MakeCanvas();
    Image* box = MakeImage(canvas, "Field", {0, 0}, {600, 120}, Color::clear());
    InputField* field = box->gameObject()->AddComponent<InputField>();
    Text* shown = MakeRect(box, "Text", {0, 0}, {600, 120})->gameObject()->AddComponent<Text>();
    shown->fontSize = 60;
    shown->alignment = TextAnchor::MiddleLeft;
    field->textComponent = shown;
    Draw();
    EXPECT_EQ(LitPixels({240, 900}, {20, 120}), 0);
    field->ActivateInputField();
    // Time decides the blink: count the frames of a second that show the caret at the empty field's start.
    int shownFrames = 0;
    for (int i = 0; i < 60; ++i) {
        Draw();
        if (LitPixels({236, 900}, {16, 120}) > 0) ++shownFrames;
    }
    EXPECT_GT(shownFrames, 20);
    EXPECT_LT(shownFrames, 40);
    field->AppendText("Meera");
    field->DeactivateInputField();
    Draw();
    EXPECT_GT(LitPixels({240, 900}, {200, 120}), 20);  // the typed text
}
}  // namespace
