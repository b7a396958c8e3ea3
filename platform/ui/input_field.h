#pragma once
// InputField: a one-line text the player types. A tap focuses it; while focused, typed text goes to
// it (the window driver calls AppendText and Backspace on InputField::focused()). The edit ends when
// the field loses the selection, on EndEdit or DeactivateInputField, and onEndEdit runs.
//
// `characterLimit` counts characters (UTF-8 code points); 0 means no limit. `textComponent` shows the
// text and `placeholder` is shown only while the text is empty.
#include <string>
#include <string_view>

#include "core/event.h"
#include "core/ref.h"
#include "ui/graphic.h"
#include "ui/selectable.h"
#include "ui/text.h"

class InputField : public Selectable, public IPointerClickHandler {
  public:
    std::string text;
    int characterLimit = 0;
    Event onValueChanged;
    Event onEndEdit;
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;

    // The field being typed into, or null.
    static InputField* focused();

    // Sets the text (cut to the limit); onValueChanged runs when it changed.
    void SetText(std::string value);
    // Focuses the field when it is enabled on an active node and interactable, and selects its node.
    void ActivateInputField();
    // Ends the edit of a focused field (onEndEdit runs).
    void DeactivateInputField();
    // Ends the edit whether or not it was focused: unfocuses it and runs onEndEdit.
    void EndEdit();
    bool isFocused() const;

    // Typing into the field (UTF-8); ignored unless focused.
    void AppendText(std::string_view utf8);
    void Backspace();

    void OnPointerClick(PointerEventData& data) override;
    void OnDeselect() override;
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

  private:
    // Puts the text into the text component and shows or hides the placeholder.
    void Show();
};
