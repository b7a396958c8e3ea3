#pragma once
// Selectable: the common part of the controls a finger presses (Button, InputField): the interactable
// switch, the pressed state and the tint colours the drawing multiplies the control's graphic by.
// A press on an interactable control makes its node the event system's selected object.
#include <string>

#include "core/component.h"
#include "core/math.h"
#include "ui/event_handlers.h"

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
  public:
    bool interactable = true;
    Color normalColor = Color::white();
    Color pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};

    // Interactable and not under a canvas group that is not interactable.
    bool IsInteractable() const;
    // Why a press would be refused now: "" when the control is enabled on an active node and
    // interactable, else a short reason ("not active in hierarchy", "Button disabled",
    // "Button not interactable", "CanvasGroup not interactable").
    std::string RefusalReason() const;
    bool IsPressable() const { return RefusalReason().empty(); }

    bool isPressed() const { return pressed_; }
    // The tint for the current state: disabled, pressed or normal.
    Color currentTint() const;
    // The same, given whether the canvas groups allow interaction here (CanvasGroup::AllowsInteraction
    // for this node, which a walk down the tree keeps as it goes).
    Color TintWhereGroupsAllow(bool groupsAllowInteraction) const;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    // The event system's selection moved away from this node.
    virtual void OnDeselect() {}
    void OnDisable() override;

  private:
    bool pressed_ = false;
};
