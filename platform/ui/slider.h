#pragma once
// Slider: a value between minValue and maxValue, set from code or by the pointer (a press sets it to
// the point under the finger, a drag follows the finger). It runs left to right: the track is the
// parent of `handleRect` (or of `fillRect` when there is no handle; the slider's own rectangle when
// there is neither), and its left edge is minValue, its right edge maxValue.
//
// The fill and the handle follow the value through their anchors, as the drawing needs: the fill spans
// anchors (0, 0) to (n, 1) of its parent and the handle sits at anchors (n, 0) to (n, 1), where n is the
// normalised value. With `wholeNumbers` the value is rounded to an integer.
//
// Every change of the value runs `onValueChanged` (the scene's bindings) and then `valueChanged` (code
// listeners, given the new value), once; a value that clamps or rounds to the current one runs nothing.
#include "core/event.h"
#include "core/listeners.h"
#include "core/ref.h"
#include "ui/rect_transform.h"
#include "ui/selectable.h"

class Slider : public Selectable, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
  public:
    // Scene fields ("minValue", "maxValue", "wholeNumbers", "value"); change them through the setters.
    float m_MinValue = 0;
    float m_MaxValue = 1;
    bool m_WholeNumbers = false;
    float m_Value = 0;
    Ref<RectTransform> fillRect;    // scene
    Ref<RectTransform> handleRect;  // scene
    Event onValueChanged;           // scene
    Listeners<float> valueChanged;  // code: the new value

    float minValue() const { return m_MinValue; }
    void SetMinValue(float value);
    float maxValue() const { return m_MaxValue; }
    void SetMaxValue(float value);
    bool wholeNumbers() const { return m_WholeNumbers; }
    void SetWholeNumbers(bool whole);

    float value() const { return m_Value; }
    // Clamped to the range (and rounded with wholeNumbers); the listeners run when it changed.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The value as a fraction of the range (0 when the range is empty).
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    // The range and rounding applied to a value.
    float ClampValue(float value) const;

    void OnPointerDown(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnEnable() override;
    void Start() override;

  private:
    void Set(float value, bool notify);
    // Anchors of the fill and the handle.
    void UpdateVisuals();
    // The value under a screen point on the track.
    void UpdateDrag(Vector2 screenPoint);
    RectTransform* trackRect() const;

    bool dragging_ = false;
};
