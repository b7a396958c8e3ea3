#pragma once
// Toggle: an on/off control. A tap flips it; `graphic` (the checkmark) is shown only while it is on.
// In a ToggleGroup at most one toggle is on, and unless the group allows switching off, the one that
// is on stays on when tapped.
//
// Every change of the state runs `onValueChanged` (the scene's bindings) and then `valueChanged` (code
// listeners, given the new state), once; setting the current state again runs nothing.
#include "core/event.h"
#include "core/listeners.h"
#include "core/ref.h"
#include "ui/graphic.h"
#include "ui/selectable.h"

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
  public:
    bool m_IsOn = false;           // scene ("isOn"): the starting state; change it through SetIsOn
    Ref<Graphic> graphic;          // scene: the checkmark
    Ref<ToggleGroup> m_Group;      // scene ("group"); change it through SetGroup
    Event onValueChanged;          // scene
    Listeners<bool> valueChanged;  // code: the new state

    bool isOn() const { return m_IsOn; }
    // Changes the state (a group may keep its last toggle on) and runs the listeners when it changed.
    void SetIsOn(bool on);
    // The same without running the listeners.
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* group() const { return m_Group.get(); }
    // Leaves the old group and joins the new one (null: none); a toggle that is on joins as the group's
    // one toggle that is on.
    void SetGroup(ToggleGroup* group);

    // A tap: when the toggle is enabled on an active node and interactable (see RefusalReason), the
    // event system selects its node and the state flips. True when it flipped (or was refused the flip
    // by its group).
    bool Press();

    void OnPointerClick(PointerEventData& data) override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

  private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    // Shows the checkmark while on.
    void PlayEffect();
    // In a group that is enabled on an active node.
    bool InActiveGroup() const;
};
