#pragma once
// ToggleGroup: the toggles that name it as their group, of which at most one is on. Turning one on
// turns the others off; with `allowSwitchOff` false the group keeps one on (when the scene starts, the
// first toggle of the group is turned on if none is).
#include <vector>

#include "core/component.h"
#include "core/ref.h"

class Toggle;

class ToggleGroup : public Component {
  public:
    bool allowSwitchOff = false;  // scene

    // Joined by Toggle::SetGroup (and by a toggle of the group as it is enabled).
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // `toggle` is on: every other toggle of the group goes off (with their listeners when `notify`).
    void NotifyToggleOn(Toggle* toggle, bool notify = true);
    bool AnyTogglesOn() const;
    // The toggles that are on, in the order they joined.
    std::vector<Toggle*> ActiveToggles() const;
    // The first toggle that is on, or null.
    Toggle* GetFirstActiveToggle() const;
    // Turns every toggle off, allowSwitchOff or not.
    void SetAllTogglesOff(bool notify = true);
    // Without allowSwitchOff and with none on, turns the first toggle on.
    void EnsureValidState();
    const std::vector<Ref<Toggle>>& toggles() const { return toggles_; }

    void Start() override;

  private:
    std::vector<Ref<Toggle>> toggles_;
};
