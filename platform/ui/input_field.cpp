/*
 * Holds the text a player types and lets at most one field have the focus, through the shared
 * `focusedField`. AppendText and Backspace go through SetText, which cuts, compares, stores, shows
 * and then notifies. EndEdit drops the focus and runs onEndEdit; OnDisable only drops the focus.
 */
#include "ui/input_field.h"

#include "core/reflection.h"
#include "ui/event_system.h"

BD_REGISTER_COMPONENT(InputField) {
    r.Field("text", &InputField::text);
    r.Field("characterLimit", &InputField::characterLimit);
    r.Field<bool>("interactable", &InputField::interactable);
    r.Field("onValueChanged", &InputField::onValueChanged);
    r.Field("onEndEdit", &InputField::onEndEdit);
    r.Field("textComponent", &InputField::textComponent);
    r.Field("placeholder", &InputField::placeholder);
    r.Method("ActivateInputField", &InputField::ActivateInputField);
    r.Method("DeactivateInputField", &InputField::DeactivateInputField);
}

namespace {
Ref<InputField> focusedField;

bool IsContinuationByte(char c) {
    // UTF-8 continuation bytes have the form 10xxxxxx: 0xA9 & 0xC0 is 0x80, while the lead byte
    // 0xC3 gives 0xC0.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The first `limit` code points of a UTF-8 text (all of it for a limit of 0 or less).
std::string CutToLimit(std::string value, int limit) {
    if (limit <= 0) return value;
    int count = 0;
    for (size_t i = 0; i < value.size(); ++i) {
        if (IsContinuationByte(value[i])) continue;
        // Tested at the start of the next code point, so the last one kept is whole: with a limit
        // of 1, the bytes C3 A9 61 are cut at i = 2.
        if (count == limit) return value.substr(0, i);
        ++count;
    }
    return value;
}
}  // namespace

InputField* InputField::focused() {
    return focusedField.get();
}

bool InputField::isFocused() const {
    return focusedField.get() == this;
}

void InputField::SetText(std::string value) {
    value = CutToLimit(std::move(value), characterLimit);
    // Compared after the cut, so typing into a full field raises no event.
    if (value == text) return;
    text = std::move(value);
    Show();
    onValueChanged.Invoke();
}

void InputField::ActivateInputField() {
    if (!IsPressable() || isFocused()) return;
    // The other field's onEndEdit runs before this one takes the focus.
    if (InputField* other = focused()) other->DeactivateInputField();
    focusedField = this;
    EventSystem::current()->SetSelectedGameObject(gameObject());
}

void InputField::DeactivateInputField() {
    if (isFocused()) EndEdit();
}

void InputField::EndEdit() {
    // Cleared before the event, so a handler that calls DeactivateInputField does not end the edit
    // twice.
    if (isFocused()) focusedField = nullptr;
    onEndEdit.Invoke();
}

void InputField::AppendText(std::string_view utf8) {
    if (isFocused()) SetText(text + std::string(utf8));
}

void InputField::Backspace() {
    if (!isFocused() || text.empty()) return;
    // Steps back to the lead byte, so a whole code point is removed.
    size_t end = text.size() - 1;
    while (end > 0 && IsContinuationByte(text[end])) --end;
    SetText(text.substr(0, end));
}

void InputField::OnPointerClick(PointerEventData& /*data*/) {
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::Start() {
    Show();
}

void InputField::LateUpdate() {
    // `text` is public: a direct write appears here, without onValueChanged.
    Show();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    if (isFocused()) focusedField = nullptr;
}

void InputField::Show() {
    if (Text* shown = textComponent.get()) shown->text = text;
    if (Graphic* hint = placeholder.get()) hint->SetEnabled(text.empty());
}
