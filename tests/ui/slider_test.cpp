// Sliders: the value's range and rounding, listeners once per change, the fill and handle anchors, and
// the pointer setting the value along the track.
#include "ui/slider.h"

#include "ui/ui_driver.h"
#include "ui_fixture.h"

namespace {
class SliderTest : public UiTest {
  protected:
    // A 400-pixel slider at the canvas centre: background, fill area with a fill, handle area with a
    // handle, the areas stretched over the slider (so the track spans screen x 340 to 740).
    void SetUp() override {
        UiTest::SetUp();
        Canvas* canvas = MakeCanvas();
        Image* back = MakeImage(canvas, "Slider", {}, {400, 40});
        slider = back->gameObject()->AddComponent<Slider>();
        RectTransform* fillArea = Stretched(back, "Fill Area");
        slider->fillRect = Stretched(fillArea, "Fill");
        fillArea->gameObject()->AddComponent<Image>();
        RectTransform* handleArea = Stretched(back, "Handle Slide Area");
        slider->handleRect = MakeImage(handleArea, "Handle", {}, {30, 60})->rectTransform();
        slider->handleRect->sizeDelta = {30, 0};
        slider->valueChanged.AddListener([this](float v) { values.push_back(v); });
        slider->onValueChanged.AddListener([this] { ++events; });
    }
    RectTransform* Stretched(Component* parent, const char* name) {
        RectTransform* rt = MakeRect(parent, name, {}, {0, 0});
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, 1};
        return rt;
    }
    static void MoveTo(Vector2 p) {
        Input::FeedPointer(PointerAction::Move, p);
        Frame();
    }

    Slider* slider = nullptr;
    std::vector<float> values;
    int events = 0;
};

TEST_F(SliderTest, ValuesAreClampedAndRoundedAndEachChangeIsReportedOnce) {
    struct Case {
        float min, max;
        bool whole;
        float set, expected;
    };
    const Case cases[] = {
        {0, 1, false, 0.25f, 0.25f}, {0, 1, false, 2, 1},   {0, 1, false, -1, 0}, {1, 10, true, 4.4f, 4},
        {1, 10, true, 4.6f, 5},      {1, 10, true, 12, 10}, {5, 5, false, 9, 5},
    };
    for (const Case& c : cases) {
        slider->SetValueWithoutNotify(c.min);
        slider->SetMinValue(c.min);
        slider->SetMaxValue(c.max);
        slider->SetWholeNumbers(c.whole);
        slider->SetValueWithoutNotify(c.min);
        values.clear();
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.expected) << c.min << ".." << c.max << " set " << c.set;
        slider->SetValue(c.set);  // the same value again: nothing
        EXPECT_EQ(values, (c.expected == c.min ? std::vector<float>{} : std::vector<float>{c.expected}));
    }
}

TEST_F(SliderTest, NarrowingTheRangeMovesTheValueAndReportsIt) {
    slider->SetMaxValue(10);
    slider->SetValue(8);
    events = 0;
    values.clear();
    slider->SetMaxValue(5);
    EXPECT_FLOAT_EQ(slider->value(), 5);
    EXPECT_EQ(values, (std::vector<float>{5}));
    EXPECT_EQ(events, 1);
    slider->SetWholeNumbers(true);  // already whole: no change
    EXPECT_EQ(events, 1);
}

TEST_F(SliderTest, FillAndHandleFollowTheValueThroughTheirAnchors) {
    slider->SetValue(0.25f);
    Frame();
    ExpectNear(slider->fillRect->anchorMax, {0.25f, 1});
    ExpectNear(slider->handleRect->anchorMin, {0.25f, 0});
    EXPECT_NEAR(slider->fillRect->canvasRect().width, 100, 1e-3f);
    ExpectNear(slider->handleRect->transform()->position(), {440, 960});
}

TEST_F(SliderTest, PressSetsTheValueUnderTheFingerAndADragFollowsIt) {
    slider->SetMinValue(0);
    slider->SetMaxValue(100);
    slider->SetWholeNumbers(true);
    Frame();
    Input::FeedPointer(PointerAction::Down, {440, 960});  // a quarter along the track
    Frame();
    EXPECT_FLOAT_EQ(slider->value(), 25);
    MoveTo({540, 990});  // the drag reads x only
    EXPECT_FLOAT_EQ(slider->value(), 50);
    MoveTo({900, 990});  // beyond the track's end
    EXPECT_FLOAT_EQ(slider->value(), 100);
    MoveTo({901, 990});  // still the end: no further report
    Input::FeedPointer(PointerAction::Up, {901, 990});
    Frame();
    EXPECT_EQ(values, (std::vector<float>{25, 50, 100}));
    EXPECT_EQ(events, 3);
    ExpectNear(slider->handleRect->transform()->position(), {740, 960});
}

TEST_F(SliderTest, ASliderThatIsNotInteractableIgnoresThePointer) {
    slider->interactable = false;
    Frame();
    Input::FeedPointer(PointerAction::Down, {700, 960});
    Frame();
    MoveTo({720, 960});
    EXPECT_FLOAT_EQ(slider->value(), 0);
    EXPECT_TRUE(values.empty());
}
}  // namespace
