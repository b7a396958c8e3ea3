/*
 * Builds a canvas with two buttons, feeds taps in screen coordinates and checks what each tap
 * selects, calls and tints. The fixture's listener reads the current selection when a click runs,
 * so the clicks list records the order of selection and callback as well as the number of clicks.
 * A button placed at (x, y) on the canvas is tapped at (540 + x, 960 + y), which puts the two at
 * (240, 960) and (540, 960).
 */
#include "ui/button.h"

#include "ui/canvas_group.h"
#include "ui/text.h"
#include "ui_fixture.h"

namespace {
class ButtonTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas();
        other = AddButton("Other", {-300, 0});
        lehenga = AddButton("Lehenga_3", {0, 0});
    }

    Button* AddButton(const char* name, Vector2 at) {
        Image* image = MakeImage(canvas, name, at, {200, 200});
        Button* b = image->gameObject()->AddComponent<Button>();
        // Reads the selection inside the callback: if selecting came after onClick, the first tap
        // would log "(none)" and the second "Other".
        b->onClick.AddListener([this] {
            GameObject* selected = EventSystem::current()->currentSelectedGameObject();
            clicks.push_back(selected ? selected->name() : "(none)");
        });
        return b;
    }

    Canvas* canvas = nullptr;
    Button* other = nullptr;
    Button* lehenga = nullptr;
    std::vector<std::string> clicks;  // the selected object's name seen by each onClick
};

TEST_F(ButtonTest, ATapSelectsTheButtonBeforeItsOnClickRuns) {
    TapAt({240, 960});
    TapAt({540, 960});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Other", "Lehenga_3"}));
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), lehenga->gameObject());
    // A tap on the button's label (a child graphic) is a tap on the button.
    MakeRect(lehenga, "Label")->gameObject()->AddComponent<Text>()->text = "Lehenga";
    TapAt({540, 960});
    EXPECT_EQ(clicks.back(), "Lehenga_3");
    EXPECT_EQ(clicks.size(), 3u);
    // A press on nothing selectable clears the selection.
    TapAt({540, 1500});
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), nullptr);
}

TEST_F(ButtonTest, DisabledNonInteractableOrGroupBlockedButtonsIgnoreTaps) {
    struct Case {
        const char* what;
        std::function<void()> block, unblock;
    };
    // The group sits on the canvas, above both buttons, so its flag has to reach a button through
    // the parent chain.
    CanvasGroup* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    const Case cases[] = {
        {"not interactable", [&] { lehenga->interactable = false; }, [&] { lehenga->interactable = true; }},
        {"disabled", [&] { lehenga->SetEnabled(false); }, [&] { lehenga->SetEnabled(true); }},
        {"group not interactable", [&] { group->interactable = false; }, [&] { group->interactable = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clicks.clear();
        // Starts from the other button, so a blocked tap that still selected its target would
        // show.
        EventSystem::current()->SetSelectedGameObject(other->gameObject());
        c.block();
        TapAt({540, 960});
        EXPECT_TRUE(clicks.empty());
        EXPECT_NE(EventSystem::current()->currentSelectedGameObject(), lehenga->gameObject());
        EXPECT_FALSE(lehenga->Press());
        // Undoing the block keeps the cases independent, and the tap that follows proves that
        // nothing but the block had stopped the click.
        c.unblock();
        TapAt({540, 960});
        EXPECT_EQ(clicks, std::vector<std::string>{"Lehenga_3"});
    }
}

TEST_F(ButtonTest, AClickNeedsThePressAndTheReleaseOnTheSameButton) {
    Input::FeedPointer(PointerAction::Down, {540, 960});
    Frame();
    EXPECT_TRUE(lehenga->isPressed());
    EXPECT_EQ(lehenga->currentTint(), lehenga->pressedColor);
    Input::FeedPointer(PointerAction::Up, {240, 960});
    Frame();
    EXPECT_FALSE(lehenga->isPressed());
    EXPECT_EQ(lehenga->currentTint(), lehenga->normalColor);
    // The reverse crossing, with press and release handled in a single frame.
    Input::FeedPointer(PointerAction::Down, {240, 960});
    Input::FeedPointer(PointerAction::Up, {540, 960});
    Frame();
    EXPECT_TRUE(clicks.empty());
    lehenga->interactable = false;
    // No frame runs after the flag changes, so the tint has to follow it at once.
    EXPECT_EQ(lehenga->currentTint(), lehenga->disabledColor);
}
}  // namespace
