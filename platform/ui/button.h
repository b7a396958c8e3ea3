#pragma once
// Button: runs `onClick` when tapped. Scene files bind the click to component methods by name; game
// code reads which button was tapped from EventSystem::current()->currentSelectedGameObject(), which is
// the button's node by the time onClick runs.
#include "core/event.h"
#include "ui/selectable.h"

class Button : public Selectable, public IPointerClickHandler {
  public:
    Event onClick;

    // A click: when the button is enabled on an active node and interactable (see RefusalReason), the
    // event system selects its node and onClick runs. True when it ran.
    bool Press();

    void OnPointerClick(PointerEventData& data) override;
};
