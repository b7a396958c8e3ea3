/*
 * Scrolls a content rectangle behind a view by drag, wheel or normalised position. View and
 * content are compared as axis-aligned boxes on the canvas, and the content is moved through its
 * Transform and then synced. Drags and wheel turns move first and clamp afterwards, while a
 * normalised position is limited before the move. The start points stored by OnBeginDrag serve
 * OnDrag until OnEndDrag, and wheel turns are ignored in between.
 */
#include "ui/scroll_rect.h"

#include <cmath>

#include "core/game_object.h"
#include "core/reflection.h"
#include "ui/canvas_space.h"
#include "ui/canvas_update.h"

BD_REGISTER_COMPONENT(ScrollRect) {
    r.Field("content", &ScrollRect::content);
    r.Field("viewport", &ScrollRect::viewport);
    r.Field("horizontal", &ScrollRect::horizontal);
    r.Field("vertical", &ScrollRect::vertical);
    r.Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
}

namespace {
float Min(const Rect& r, int axis) {
    return axis == 0 ? r.xMin() : r.yMin();
}
float Max(const Rect& r, int axis) {
    return axis == 0 ? r.xMax() : r.yMax();
}
float Size(const Rect& r, int axis) {
    return axis == 0 ? r.width : r.height;
}
}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return RectTransform::Of(gameObject());
}

bool ScrollRect::Bounds(Rect& view, Rect& contentBounds) {
    RectTransform* c = content.get();
    if (!c || !viewRect()) return false;
    CanvasUpdate::RefreshLayout(c, false, false);  // the content's size depends on its active items only
    return LaidOutBounds(view, contentBounds);
}

bool ScrollRect::LaidOutBounds(Rect& view, Rect& contentBounds) {
    RectTransform* c = content.get();
    RectTransform* v = viewRect();
    if (!c || !v) return false;
    view = v->canvasRect();
    contentBounds = c->canvasRect();
    // Unity-style: a content smaller than the view counts as view-sized around its pivot.
    const Vector2 pivot = c->pivot;
    // Widening keeps the pivot's place: content 100 high in a view of 300 with pivot.y 1 has an
    // excess of 200, so the box grows 200 downwards and its top stays put. Clamp then lines up
    // that top with the view's.
    if (contentBounds.width < view.width) {
        const float excess = view.width - contentBounds.width;
        contentBounds.x -= excess * pivot.x;
        contentBounds.width = view.width;
    }
    if (contentBounds.height < view.height) {
        const float excess = view.height - contentBounds.height;
        contentBounds.y -= excess * pivot.y;
        contentBounds.height = view.height;
    }
    return true;
}

float ScrollRect::NormalizedPosition(int axis) {
    Rect view, bounds;
    if (!Bounds(view, bounds)) return 0;
    const float hidden = Size(bounds, axis) - Size(view, axis);
    // Nothing to scroll, so dividing by hidden would be meaningless; the answer is 0 or 1
    // depending on whether the content starts below the view's lower edge.
    if (hidden <= 0.001f) return Min(view, axis) > Min(bounds, axis) + 0.001f ? 1.0f : 0.0f;
    // For a view from 0 to 300 and content from -200 to 600, hidden is 500 and the result is 200 /
    // 500 = 0.4.
    return (Min(view, axis) - Min(bounds, axis)) / hidden;
}

void ScrollRect::SetNormalizedPosition(int axis, float value) {
    Rect view, bounds;
    if (!Bounds(view, bounds)) return;
    const float hidden = Size(bounds, axis) - Size(view, axis);
    if (hidden <= 0) return;
    // The inverse of NormalizedPosition: with the view starting at 0 and hidden 500, a value of
    // 0.4 puts the content's lower edge at -200.
    const float target = Min(view, axis) - Mathf::Clamp01(value) * hidden;
    const float delta = target - Min(bounds, axis);
    MoveContent(axis == 0 ? Vector2{delta, 0} : Vector2{0, delta});
}

float ScrollRect::horizontalNormalizedPosition() {
    return NormalizedPosition(0);
}
void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedPosition(0, value);
}
float ScrollRect::verticalNormalizedPosition() {
    return NormalizedPosition(1);
}
void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedPosition(1, value);
}
Vector2 ScrollRect::normalizedPosition() {
    return {NormalizedPosition(0), NormalizedPosition(1)};
}
void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedPosition(0, value.x);
    // Measures the bounds afresh, after the horizontal move.
    SetNormalizedPosition(1, value.y);
}

void ScrollRect::MoveContent(Vector2 canvasDelta) {
    // This return also comes before content is dereferenced; callers check that content is set
    // before they get here.
    if (canvasDelta == Vector2{}) return;
    RectTransform* c = content.get();
    const Vector3 p = c->transform()->position();
    c->transform()->SetPosition({p.x + canvasDelta.x, p.y + canvasDelta.y, p.z});
    c->Sync();
}

void ScrollRect::ClampContent() {
    Rect view, bounds;
    if (Bounds(view, bounds)) Clamp(view, bounds);
}

void ScrollRect::ClampLaidOutContent() {
    Rect view, bounds;
    if (LaidOutBounds(view, bounds)) Clamp(view, bounds);
}

void ScrollRect::Clamp(const Rect& view, const Rect& bounds) {
    Vector2 delta{};
    for (int axis : {0, 1}) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        float d = 0;
        // The bounds are at least as large as the view by now, so a gap can open at one end only.
        // Content from 20 to 820 over a view from 0 to 300 gets d = -20.
        if (Min(bounds, axis) > Min(view, axis))
            d = Min(view, axis) - Min(bounds, axis);
        else if (Max(bounds, axis) < Max(view, axis))
            d = Max(view, axis) - Max(bounds, axis);
        (axis == 0 ? delta.x : delta.y) = d;
    }
    MoveContent(delta);
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* c = content.get();
    if (!c) return;
    dragging_ = true;
    contentStart_ = c->transform()->position();
    // Taken from the press point, not the current one, so the distance covered before the drag
    // threshold is included in the first OnDrag.
    pointerStart_ = CanvasSpace::ScreenToCanvas(data.pressPosition);
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* c = content.get();
    if (!dragging_ || !c) return;
    Vector2 offset = CanvasSpace::ScreenToCanvas(data.position) - pointerStart_;
    if (!horizontal) offset.x = 0;
    if (!vertical) offset.y = 0;
    // Placed from the start points instead of adding deltas, so clamping builds up no error: after
    // pulling past an edge, the content moves again only once the pointer has come back over the
    // excess.
    c->transform()->SetPosition({contentStart_.x + offset.x, contentStart_.y + offset.y, contentStart_.z});
    c->Sync();
    ClampContent();
}

void ScrollRect::OnEndDrag(PointerEventData& /*data*/) {
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (dragging_ || !content) return;  // the finger holding the content wins
    float right = data.scrollDelta.x, up = data.scrollDelta.y;
    // A notch up (up = 1) becomes right = -1, which moves the content by +scrollSensitivity in x
    // and shows what lies to the left.
    if (horizontal && !vertical && std::abs(up) > std::abs(right)) right = -up;  // down goes right
    if (!horizontal) right = 0;
    if (!vertical) up = 0;
    // The view goes where the wheel turns, so the content moves the other way.
    MoveContent({-right * scrollSensitivity, -up * scrollSensitivity});
    ClampContent();
}
