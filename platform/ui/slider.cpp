/*
 * Keeps a value within a range and shows it through the anchors of the fill and the handle.
 * Pointer input becomes a fraction of the track in UpdateDrag, goes through SetNormalizedValue and
 * SetValue, and ends in Set, which clamps, stores, updates the anchors and then notifies. OnEnable
 * clamps the stored value directly, without running listeners.
 */
#include "ui/slider.h"

#include <cmath>

#include "core/game_object.h"
#include "core/reflection.h"
#include "ui/canvas_space.h"

BD_REGISTER_COMPONENT(Slider) {
    r.Field<bool>("interactable", &Slider::interactable);
    r.Field<Color>("normalColor", &Slider::normalColor);
    r.Field<Color>("pressedColor", &Slider::pressedColor);
    r.Field<Color>("disabledColor", &Slider::disabledColor);
    r.Field("minValue", &Slider::m_MinValue);
    r.Field("maxValue", &Slider::m_MaxValue);
    r.Field("wholeNumbers", &Slider::m_WholeNumbers);
    r.Field("value", &Slider::m_Value);
    r.Field("fillRect", &Slider::fillRect);
    r.Field("handleRect", &Slider::handleRect);
    r.Field("onValueChanged", &Slider::onValueChanged);
}

float Slider::ClampValue(float value) const {
    // Ordering the ends allows a reversed range, since a clamp needs its low end first.
    const float lo = std::min(m_MinValue, m_MaxValue);
    const float hi = std::max(m_MinValue, m_MaxValue);
    float v = Mathf::Clamp(value, lo, hi);
    if (m_WholeNumbers) v = std::round(v);
    return v;
}

void Slider::SetMinValue(float value) {
    if (m_MinValue == value) return;
    m_MinValue = value;
    Set(m_Value, true);
    // Set returns early when the value still fits, yet its fraction has changed: 5 in 0 to 10 is
    // 0.5, but in 4 to 10 it is about 0.17.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    if (m_MaxValue == value) return;
    m_MaxValue = value;
    Set(m_Value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    if (m_WholeNumbers == whole) return;
    m_WholeNumbers = whole;
    Set(m_Value, true);
    UpdateVisuals();
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::Set(float value, bool notify) {
    const float v = ClampValue(value);
    if (v == m_Value) return;
    m_Value = v;
    UpdateVisuals();
    if (!notify) return;
    // A scene binding may destroy this slider, so the second event runs only if it still exists.
    const Ref<Slider> alive(this);
    onValueChanged.Invoke();
    if (alive) valueChanged.Invoke(m_Value);
}

float Slider::normalizedValue() const {
    if (m_MaxValue == m_MinValue) return 0;
    // Also works for a reversed range: from 10 to 0, the value 7 gives -3 / -10 = 0.3.
    return Mathf::Clamp01((m_Value - m_MinValue) / (m_MaxValue - m_MinValue));
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(m_MinValue + Mathf::Clamp01(fraction) * (m_MaxValue - m_MinValue));
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        fill->anchorMin = {0, 0};
        fill->anchorMax = {n, 1};
    }
    if (RectTransform* handle = handleRect.get()) {
        handle->anchorMin = {n, 0};
        handle->anchorMax = {n, 1};
    }
}

RectTransform* Slider::trackRect() const {
    if (RectTransform* h = handleRect.get())
        if (RectTransform* p = h->parentRect()) return p;
    if (RectTransform* f = fillRect.get())
        if (RectTransform* p = f->parentRect()) return p;
    return RectTransform::Of(gameObject());
}

void Slider::UpdateDrag(Vector2 screenPoint) {
    RectTransform* track = trackRect();
    if (!track) return;
    // The track may have moved or changed size since the last sync, and both the rectangle and the
    // conversion below depend on its place.
    track->Sync();
    const Rect r = track->rect();
    if (r.width <= 0) return;
    const Vector2 local = track->CanvasToLocalPoint(CanvasSpace::ScreenToCanvas(screenPoint));
    // Local x is counted from the pivot, so the left edge is subtracted. On a track 200 wide with
    // pivot 0.5, xMin is -100 and x = 50 gives 150 / 200 = 0.75. Points past the ends are clamped.
    SetNormalizedValue((local.x - r.xMin()) / r.width);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) UpdateDrag(data.position);
}

void Slider::OnBeginDrag(PointerEventData& data) {
    // Decided once at the start: a drag begun while not interactable stays ignored even if the
    // slider is enabled midway.
    dragging_ = IsInteractable();
    if (dragging_) UpdateDrag(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
    if (dragging_ && IsInteractable()) UpdateDrag(data.position);
}

void Slider::OnEndDrag(PointerEventData& /*data*/) {
    dragging_ = false;
}

void Slider::OnEnable() {
    m_Value = ClampValue(m_Value);
    UpdateVisuals();
}

void Slider::Start() {
    UpdateVisuals();
}
