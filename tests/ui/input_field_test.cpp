/*
 * Checks an input field's focus, typing, character limit and events, first by tapping and
 * appending text, then through UiDriver. The fixture's listeners store the field's text as each
 * event fires, so the lists show the order of edits and that the text was already updated. Text is
 * accepted only while the field has focus, so a tap must come first.
 */
#include "ui/input_field.h"

#include "ui/ui_driver.h"
#include "ui_fixture.h"

namespace {
class InputFieldTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        Canvas* canvas = MakeCanvas();
        Image* box = MakeImage(canvas, "UserName", {}, {600, 100});
        field = box->gameObject()->AddComponent<InputField>();
        shown = MakeRect(box, "Text")->gameObject()->AddComponent<Text>();
        hint = MakeRect(box, "Placeholder")->gameObject()->AddComponent<Text>();
        field->textComponent = shown;
        field->placeholder = hint;
        field->onValueChanged.AddListener([this] { changes.push_back(field->text); });
        field->onEndEdit.AddListener([this] { ends.push_back(field->text); });
        // Gives a press a target away from the field: it is centred at (540, 1460), while the
        // field ends at y 1010.
        MakeImage(canvas, "Elsewhere", {0, 500});
        Frame();
    }
    InputField* field = nullptr;
    Text* shown = nullptr;
    Text* hint = nullptr;
    std::vector<std::string> changes, ends;
};

TEST_F(InputFieldTest, ATapFocusesTheFieldAndTypingRespectsTheCharacterLimit) {
    field->characterLimit = 4;
    field->AppendText("ignored");  // not focused yet
    EXPECT_TRUE(field->text.empty());
    EXPECT_TRUE(hint->enabled());
    TapAt({540, 960});
    ASSERT_TRUE(field->isFocused());
    EXPECT_EQ(InputField::focused(), field);
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), field->gameObject());
    field->AppendText("Ré");
    // Only "nu" still fits. The result is four characters but five bytes, as é takes two in UTF-8.
    field->AppendText("nuka");  // cut to four characters, not four bytes
    EXPECT_EQ(field->text, "Rénu");
    EXPECT_EQ(shown->text, "Rénu");
    EXPECT_FALSE(hint->enabled());
    field->Backspace();
    field->Backspace();
    field->Backspace();
    EXPECT_EQ(field->text, "R");
    field->AppendText("é");  // a full code point after a backspace across one
    // One entry for each edit that took effect; the text sent before focus left none.
    EXPECT_EQ(changes, (std::vector<std::string>{"Ré", "Rénu", "Rén", "Ré", "R", "Ré"}));
    EXPECT_TRUE(ends.empty());

    // A press elsewhere takes the selection away and ends the edit.
    TapAt({540, 1460});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"Ré"});
}

TEST_F(InputFieldTest, TypingThroughTheDriverSetsTheTextAndEndsTheEdit) {
    field->characterLimit = 8;
    // Needs no tap beforehand, and an empty result means success. The limit of 8 keeps the first
    // word, which arrives as a single change.
    EXPECT_EQ(UiDriver::Type(field->gameObject(), "Priyanka Sharma"), std::nullopt);
    EXPECT_EQ(field->text, "Priyanka");
    EXPECT_EQ(changes, std::vector<std::string>{"Priyanka"});
    EXPECT_EQ(ends, std::vector<std::string>{"Priyanka"});
    // The text is a child of the field, yet the driver does not look up to its parent.
    EXPECT_EQ(UiDriver::Type(shown->gameObject(), "x"), "no InputField");
    // A field that is not interactable cannot be focused.
    field->interactable = false;
    TapAt({540, 960});
    EXPECT_FALSE(field->isFocused());
}
}  // namespace
