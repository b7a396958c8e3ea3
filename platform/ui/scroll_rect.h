#pragma once
// ScrollRect: a scroll view. `content` moves inside `viewport` (the ScrollRect's own rectangle when no
// viewport is set), by dragging on the enabled axes or by setting the normalised positions, and always
// stays clamped so that it covers the viewport (no elastic overshoot, no inertia). A content smaller
// than the viewport along an axis cannot scroll on it and stays pinned by its pivot (a top pivot keeps
// it at the top).
//
// A wheel turn over the view moves the content by `scrollSensitivity` canvas pixels a notch: up shows
// what is above, and on a view that scrolls only sideways the wheel's up and down go left and right.
// Normalised positions: horizontal 0 shows the left end of the content and 1 the right end; vertical 0
// the bottom and 1 the top. Setting one clamps it to [0, 1] and moves the content at once (a pending
// layout of the content is applied first, so a list that has just grown scrolls by its new size).
#include "core/component.h"
#include "core/ref.h"
#include "ui/event_handlers.h"
#include "ui/rect_transform.h"

class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    float scrollSensitivity = 120;  // canvas pixels a wheel notch moves the content

    // The viewport, or the ScrollRect's own rectangle.
    RectTransform* viewRect() const;

    float horizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float value);
    Vector2 normalizedPosition();
    void SetNormalizedPosition(Vector2 value);

    // Moves the content back inside the limits on the enabled axes.
    void ClampContent();
    // The same when the content's layout is known to be fresh and every rectangle in step (the UI's
    // per-frame pass has just done both).
    void ClampLaidOutContent();

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

  private:
    // The viewport and the content on the canvas, the content widened to the viewport where it is
    // smaller; false without content or viewport.
    bool Bounds(Rect& view, Rect& contentBounds);
    // The same without laying out the content first.
    bool LaidOutBounds(Rect& view, Rect& contentBounds);
    void Clamp(const Rect& view, const Rect& bounds);
    float NormalizedPosition(int axis);
    void SetNormalizedPosition(int axis, float value);
    void MoveContent(Vector2 canvasDelta);

    bool dragging_ = false;
    Vector3 contentStart_{};
    Vector2 pointerStart_{};
};
