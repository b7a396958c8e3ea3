/*
 * Keeps the toggles of a group in the order they joined and turns the others off when one goes on.
 * The list holds references that may have gone null, so each use checks them, and the loops that
 * run listeners for several toggles go over a copy.
 */
#include "ui/toggle_group.h"

#include <algorithm>

#include "core/reflection.h"
#include "ui/toggle.h"

BD_REGISTER_COMPONENT(ToggleGroup) {
    r.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (!toggle) return;
    for (const Ref<Toggle>& t : toggles_)
        if (t.get() == toggle) return;
    toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Also sweeps out the references of toggles that no longer exist.
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    const std::vector<Ref<Toggle>> toggles = toggles_;  // listeners may join or leave
    for (const Ref<Toggle>& t : toggles) {
        Toggle* other = t.get();
        if (!other || other == toggle || !other->m_IsOn) continue;
        // Written directly, since SetIsOn(false) would be refused while allowSwitchOff is false.
        other->m_IsOn = false;
        other->PlayEffect();
        if (!notify) continue;
        other->onValueChanged.Invoke();
        if (t) other->valueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const Ref<Toggle>& t : toggles_)
        if (t && t->isOn()) on.push_back(t.get());
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (const Ref<Toggle>& t : toggles_)
        if (t && t->isOn()) return t.get();
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool keep = allowSwitchOff;
    // Toggle::Set refuses to switch off without this flag, so it is lifted for the loop and put
    // back afterwards.
    allowSwitchOff = true;
    const std::vector<Ref<Toggle>> toggles = toggles_;
    for (const Ref<Toggle>& t : toggles)
        if (t) notify ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
    allowSwitchOff = keep;
}

void ToggleGroup::EnsureValidState() {
    if (allowSwitchOff || AnyTogglesOn()) return;
    for (const Ref<Toggle>& t : toggles_)
        if (t) {
            // Leaves the loop at once, as the listeners run here may change toggles_.
            t->SetIsOn(true);
            return;
        }
}

void ToggleGroup::Start() {
    EnsureValidState();
}
