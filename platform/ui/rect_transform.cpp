/*
 * Works out a node's size and place from its parent's rectangle, and keeps anchoredPosition and
 * the Transform's local position in step whichever of them was written. SyncSelfAt decides which
 * one to follow by comparing both with the values it stored last time. Sync works upwards first,
 * ancestors before the node, while SyncSubtree works downwards and hands each rectangle to the
 * children, which saves walking the parent chain for every node. New objects wait in a shared set
 * until SyncNew.
 */
#include "ui/rect_transform.h"

#include <algorithm>

#include "core/game_object.h"
#include "core/reflection.h"
#include "ui/local_point.h"

BD_REGISTER_COMPONENT(RectTransform) {
    r.Field("anchorMin", &RectTransform::anchorMin);
    r.Field("anchorMax", &RectTransform::anchorMax);
    r.Field("pivot", &RectTransform::pivot);
    r.Field("anchoredPosition", &RectTransform::anchoredPosition);
    r.Field("sizeDelta", &RectTransform::sizeDelta);
}

RectTransform* RectTransform::Of(const GameObject* go) {
    // Called for every UI node several times a frame: compare registered types, not dynamic casts.
    static const TypeInfo* const kType = TypeInfoFor(typeid(RectTransform));
    if (!go) return nullptr;
    for (const auto& c : go->components())
        if (c->type() == kType) return static_cast<RectTransform*>(c.get());
    return nullptr;
}

RectTransform* RectTransform::parentRect() const {
    const Transform* p = transform()->parent();
    return p ? Of(p->gameObject()) : nullptr;
}

// Nothing is cached: each call climbs through the parent rectangles. Without one the parent size
// is zero, so the size is just sizeDelta.
Vector2 RectTransform::size() const {
    const RectTransform* p = parentRect();
    return SizeIn(p ? p->size() : Vector2{});
}

Vector2 RectTransform::SizeIn(Vector2 ps) const {
    // In a parent 400 wide, anchors at 0.25 and 0.75 with a sizeDelta of -20 give 400 × 0.5 - 20 =
    // 180.
    return {ps.x * (anchorMax.x - anchorMin.x) + sizeDelta.x,
            ps.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

Rect RectTransform::rect() const {
    return RectAround(size());
}

Rect RectTransform::RectAround(Vector2 s) const {
    // The node's own space has its origin at the pivot: a width of 100 with pivot 0.25 runs from
    // -25 to 75.
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Vector2 RectTransform::AnchorPoint() const {
    const RectTransform* p = parentRect();
    return p ? AnchorPointIn(p->rect()) : Vector2{};
}

Vector2 RectTransform::AnchorPointIn(const Rect& pr) const {
    const Vector2 lo{pr.x + anchorMin.x * pr.width, pr.y + anchorMin.y * pr.height};
    const Vector2 hi{pr.x + anchorMax.x * pr.width, pr.y + anchorMax.y * pr.height};
    // The pivot picks the point between the two anchors: in a parent from -200 to 200, anchors 0
    // and 0.5 lie at -200 and 0, and a pivot of 0.5 gives -100.
    return {lo.x + (hi.x - lo.x) * pivot.x, lo.y + (hi.y - lo.y) * pivot.y};
}

void RectTransform::SyncSelf() {
    SyncSelfAt(AnchorPoint());
}

void RectTransform::SyncSelfAt(Vector2 anchor) {
    const Vector3 local3 = transform()->localPosition();
    const Vector2 local{local3.x, local3.y};
    // A written anchoredPosition wins over a moved Transform. If only the anchor moved, say from 0
    // to 50 with an anchoredPosition of 10, the node follows from 10 to 60.
    if (anchoredPosition != lastAnchored_ || (local == lastLocal_ && anchor != lastAnchorPoint_)) {
        // anchoredPosition was written, or the anchor point moved under an unmoved node.
        const Vector2 target = anchor + anchoredPosition;
        if (target != local) transform()->SetLocalPosition({target.x, target.y, local3.z});
        lastLocal_ = target;
    } else if (local != lastLocal_) {
        // The Transform was moved (a tween, SetPosition, a new parent).
        anchoredPosition = local - anchor;
        lastLocal_ = local;
    }
    // Stored on every path, or the next call would take the same change for a new one.
    lastAnchored_ = anchoredPosition;
    lastAnchorPoint_ = anchor;
}

void RectTransform::Sync() {
    // The nearest rect node above first (which does the same for its own), then this one.
    for (const Transform* t = transform()->parent(); t; t = t->parent())
        if (RectTransform* above = Of(t->gameObject())) {
            // The recursion covers everything higher up, so the loop stops at the first one found.
            above->Sync();
            break;
        }
    SyncSelf();
}

void RectTransform::SyncNode(Transform* t, const Rect* within, bool includeInactive) {
    // Skips the whole branch, which keeps its old positions until a later sync reaches it.
    if (!includeInactive && !t->gameObject()->activeInHierarchy()) return;
    if (RectTransform* rt = Of(t->gameObject())) {
        rt->SyncWithin(within, includeInactive);
        return;
    }
    // Below a node without a RectTransform, rect nodes have no parent rectangle.
    for (Transform* child : t->children()) SyncNode(child, nullptr, includeInactive);
}

void RectTransform::SyncSubtree(bool includeInactive) {
    const RectTransform* p = parentRect();
    if (!p) {
        SyncWithin(nullptr, includeInactive);
        return;
    }
    // The parent's rectangle depends on sizes, anchors and pivots, not on positions, so it can be
    // read without syncing the ancestors.
    const Rect pr = p->rect();
    SyncWithin(&pr, includeInactive);
}

Rect RectTransform::SyncAt(const Rect* parentRect) {
    SyncSelfAt(parentRect ? AnchorPointIn(*parentRect) : Vector2{});
    // The size comes from the rectangle passed in, not from parentRect(), and the result is what
    // the children are measured against.
    return RectAround(SizeIn(parentRect ? Vector2{parentRect->width, parentRect->height} : Vector2{}));
}

void RectTransform::SyncWithin(const Rect* parentRect, bool includeInactive) {
    const Rect mine = SyncAt(parentRect);
    for (Transform* child : transform()->children()) SyncNode(child, &mine, includeInactive);
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    anchoredPosition = position;
    SyncSelf();
}

void RectTransform::SetLocalPivotPosition(Vector2 local) {
    const float z = transform()->localPosition().z;
    transform()->SetLocalPosition({local.x, local.y, z});
    // All three remembered values are updated with the move, so the next sync finds no change and
    // leaves the node where it was put.
    lastAnchorPoint_ = AnchorPoint();
    anchoredPosition = local - lastAnchorPoint_;
    lastAnchored_ = anchoredPosition;
    lastLocal_ = local;
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float newSize) {
    const RectTransform* p = parentRect();
    const Vector2 ps = p ? p->size() : Vector2{};
    // The inverse of SizeIn: for a new width of 300 in a parent 400 wide with anchors 0 and 1,
    // sizeDelta becomes -100. An axis other than 0 means height.
    if (axis == 0)
        sizeDelta.x = newSize - ps.x * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = newSize - ps.y * (anchorMax.y - anchorMin.y);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() {
    Sync();
    const Rect r = rect();
    const Transform* t = transform();
    // The order is lower-left, upper-left, upper-right, lower-right in the node's own space.
    return {t->TransformPoint({r.xMin(), r.yMin(), 0}), t->TransformPoint({r.xMin(), r.yMax(), 0}),
            t->TransformPoint({r.xMax(), r.yMax(), 0}), t->TransformPoint({r.xMax(), r.yMin(), 0})};
}

Rect RectTransform::canvasRect() {
    const auto corners = GetWorldCorners();
    // Takes the extremes of all four corners, because rotation or a negative scale can put any of
    // them outermost; a rotated node gets its bounding box.
    Vector2 lo{corners[0].x, corners[0].y}, hi = lo;
    for (const Vector3& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return Rect::MinMax(lo, hi);
}

bool RectTransform::Contains(Vector2 canvasPoint) {
    Sync();
    Vector2 local;
    // The point is tested in the node's own space, so rotation and scale are respected. When the
    // conversion fails, the second test is skipped and `local` is not read.
    return WorldToLocal2D(transform(), canvasPoint, local) && rect().Contains(local);
}

Vector2 RectTransform::CanvasToLocalPoint(Vector2 canvasPoint) {
    Sync();
    const Vector3 local = transform()->InverseTransformPoint({canvasPoint.x, canvasPoint.y, 0});
    return {local.x, local.y};
}

std::unordered_set<RectTransform*>& RectTransform::Unsynced() {
    // Created on first use, so it exists whenever the first constructor needs it.
    static std::unordered_set<RectTransform*> unsynced;
    return unsynced;
}

RectTransform::RectTransform() {
    Unsynced().insert(this);
}

RectTransform::~RectTransform() {
    // Keeps SyncNew from meeting a destroyed object.
    Unsynced().erase(this);
}

// Nothing called in the loop may create or destroy a RectTransform, since that would alter the set
// during the iteration.
void RectTransform::SyncNew() {
    // Sync brings the ancestors in step first, so the order does not matter.
    for (RectTransform* rt : Unsynced()) rt->Sync();
    Unsynced().clear();
}

void RectTransform::Awake() {
    Sync();
}
