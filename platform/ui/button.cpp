/*
 * Runs onClick for a pointer click by way of Press, so a direct call to Press meets the same check
 * as a tap.
 */
#include "ui/button.h"

#include "core/reflection.h"
#include "ui/event_system.h"

BD_REGISTER_COMPONENT(Button) {
    r.Field<bool>("interactable", &Button::interactable);
    r.Field<Color>("normalColor", &Button::normalColor);
    r.Field<Color>("pressedColor", &Button::pressedColor);
    r.Field<Color>("disabledColor", &Button::disabledColor);
    r.Field("onClick", &Button::onClick);
}

bool Button::Press() {
    // A refused press leaves the current selection as it was.
    if (!IsPressable()) return false;
    EventSystem::current()->SetSelectedGameObject(gameObject());
    onClick.Invoke();
    return true;
}

void Button::OnPointerClick(PointerEventData& /*data*/) {
    Press();
}
