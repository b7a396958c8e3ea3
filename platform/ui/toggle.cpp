/*
 * Flips a toggle's state and keeps its checkmark and group in step with it. Taps, SetIsOn and
 * SetIsOnWithoutNotify all come to Set, which changes the state and checkmark first, then has the
 * group turn the others off, and runs this toggle's own listeners last. Membership follows
 * enabling: OnEnable joins through SetGroup and OnDisable leaves.
 */
#include "ui/toggle.h"

#include "core/game_object.h"
#include "core/reflection.h"
#include "ui/event_system.h"
#include "ui/toggle_group.h"

BD_REGISTER_COMPONENT(Toggle) {
    r.Field<bool>("interactable", &Toggle::interactable);
    r.Field<Color>("normalColor", &Toggle::normalColor);
    r.Field<Color>("pressedColor", &Toggle::pressedColor);
    r.Field<Color>("disabledColor", &Toggle::disabledColor);
    r.Field("isOn", &Toggle::m_IsOn);
    r.Field("graphic", &Toggle::graphic);
    r.Field("group", &Toggle::m_Group);
    r.Field("onValueChanged", &Toggle::onValueChanged);
}

bool Toggle::InActiveGroup() const {
    ToggleGroup* g = m_Group.get();
    return g && g->isActiveAndEnabled();
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (m_IsOn == on) return;
    // Listeners, those of the group's other toggles included, may destroy this toggle, so `alive`
    // is asked again before members are used after them.
    const Ref<Toggle> alive(this);
    if (InActiveGroup() && isActiveAndEnabled()) {
        ToggleGroup* g = m_Group.get();
        if (!on && !g->allowSwitchOff) return;  // the group keeps its toggle on
        // Set before the group is told, so the others' listeners already see this toggle on.
        m_IsOn = on;
        PlayEffect();
        if (on) g->NotifyToggleOn(this, notify);
    } else {
        m_IsOn = on;
        PlayEffect();
    }
    if (!notify || !alive) return;
    onValueChanged.Invoke();
    if (alive) valueChanged.Invoke(m_IsOn);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = m_Group.get(); old && old != group) old->UnregisterToggle(this);
    m_Group = group;
    if (!group || !isActiveAndEnabled()) return;
    group->RegisterToggle(this);
    if (m_IsOn && group->isActiveAndEnabled()) group->NotifyToggleOn(this);
}

void Toggle::PlayEffect() {
    if (Graphic* g = graphic.get()) g->SetEnabled(m_IsOn);
}

bool Toggle::Press() {
    if (!IsPressable()) return false;
    EventSystem::current()->SetSelectedGameObject(gameObject());
    SetIsOn(!m_IsOn);
    return true;
}

void Toggle::OnPointerClick(PointerEventData& /*data*/) {
    Press();
}

void Toggle::OnEnable() {
    SetGroup(m_Group.get());
    PlayEffect();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    // m_Group stays set, so OnEnable can join the same group again.
    if (ToggleGroup* g = m_Group.get()) g->UnregisterToggle(this);
}

void Toggle::Start() {
    PlayEffect();
}
