/*
 * Decides whether a control reacts to a press and which tint it shows, from its own switch, the
 * canvas groups and the pressed flag. OnPointerDown sets the flag; OnPointerUp and OnDisable clear
 * it.
 */
#include "ui/selectable.h"

#include "core/game_object.h"
#include "ui/canvas_group.h"
#include "ui/event_system.h"

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(gameObject());
}

std::string Selectable::RefusalReason() const {
    // The first failing check gives the reason, so an inactive node hides the later ones.
    if (!gameObject()->activeInHierarchy()) return "not active in hierarchy";
    if (!enabled()) return TypeName() + " disabled";
    if (!interactable) return TypeName() + " not interactable";
    if (!CanvasGroup::AllowsInteraction(gameObject())) return "CanvasGroup not interactable";
    return "";
}

Color Selectable::currentTint() const {
    return TintWhereGroupsAllow(CanvasGroup::AllowsInteraction(gameObject()));
}

Color Selectable::TintWhereGroupsAllow(bool groupsAllowInteraction) const {
    // Disabled wins over pressed, even while the finger is still down.
    if (!interactable || !groupsAllowInteraction) return disabledColor;
    return pressed_ ? pressedColor : normalColor;
}

void Selectable::OnPointerDown(PointerEventData& /*data*/) {
    if (!IsInteractable()) return;
    pressed_ = true;
    EventSystem::current()->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerUp(PointerEventData& /*data*/) {
    // Cleared without asking IsInteractable, so a control switched off during a press does not
    // stay pressed.
    pressed_ = false;
}

void Selectable::OnDisable() {
    pressed_ = false;
}
