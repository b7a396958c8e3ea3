#pragma once
// RectTransform: the rectangle of a UI node, placed in its parent's rectangle by anchors (Unity-style).
//
//   - The parent's rectangle, in the parent's own units, spans from -parentPivot × parentSize to
//     (1 - parentPivot) × parentSize around the parent's position.
//   - anchorMin and anchorMax are fractions of the parent's rectangle; the node's size is
//     (anchorMax - anchorMin) × parentSize + sizeDelta.
//   - anchoredPosition is the offset of the node's pivot from the anchor point, the point between the
//     two anchors at the pivot's fraction.
//   - The node's Transform local position is its pivot point, so Transform::position() of a UI node is
//     its pivot on the canvas, in canvas pixels (bottom-left origin, see CanvasSpace).
//
// The Transform and anchoredPosition describe one place. Whichever changed last wins when they are
// brought together (Sync): a tween or SetPosition on the Transform updates anchoredPosition; a new
// anchoredPosition, new anchors or a parent that changed size move the Transform. The UI syncs every
// rectangle in the input step and in its canvas's LateUpdate, and before each of its own queries.
// A node whose parent has no RectTransform is placed as if that parent were an empty rectangle at the
// parent's origin.
#include <array>
#include <unordered_set>

#include "core/component.h"
#include "core/math.h"
#include "core/rect.h"

class GameObject;

class RectTransform : public Component {
  public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{};
    Vector2 sizeDelta{100.0f, 100.0f};

    // The RectTransform of a node, or null.
    static RectTransform* Of(const GameObject* go);
    // The RectTransform of this node's parent, or null.
    RectTransform* parentRect() const;

    // Size in the node's own units (canvas pixels before any scaling).
    Vector2 size() const;
    // The rectangle in the node's own space, around the pivot at (0, 0).
    Rect rect() const;
    // The size within a parent of size `parentSize` (zero when the parent has no RectTransform): what
    // size() works out, for a walk down the tree that has the parent's size already.
    Vector2 SizeIn(Vector2 parentSize) const;
    // The rectangle of a node of size `size` around the pivot, as rect() gives it.
    Rect RectAround(Vector2 size) const;

    // Writes anchoredPosition and moves the Transform at once.
    void SetAnchoredPosition(Vector2 position);
    // Places the pivot at a point of the parent's space (what layout groups do) and keeps
    // anchoredPosition in step.
    void SetLocalPivotPosition(Vector2 local);
    // Sets sizeDelta so that the size along one axis (0 x, 1 y) becomes `size` with the current anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // Corners on the canvas: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners();
    // The axis-aligned box of the corners on the canvas.
    Rect canvasRect();
    // Whether a canvas point lies inside the rectangle (rotation and scale included; a node scaled to
    // nothing contains no point).
    bool Contains(Vector2 canvasPoint);
    // The canvas point converted into this node's own space.
    Vector2 CanvasToLocalPoint(Vector2 canvasPoint);

    // Brings the Transform and anchoredPosition together, for this node and its ancestors.
    void Sync();
    // The same for this node and every node below it (its ancestors must be in step); below inactive
    // nodes only when `includeInactive`.
    void SyncSubtree(bool includeInactive = true);
    // Brings this node alone in step, given its parent's rectangle (null when the parent has none), and
    // returns its own rectangle.
    Rect SyncAt(const Rect* parentRect);

    // Brings every RectTransform made since the last call in step (hidden ones too, which get no
    // Awake), so that a node loaded or made hidden is placed by its anchors before anyone reads it.
    static void SyncNew();

    RectTransform();
    ~RectTransform() override;
    void Awake() override;

  private:
    // Brings this node alone together with its parent's current rectangle.
    void SyncSelf();
    // The same, given the anchor point (from a parent rectangle the caller already has).
    void SyncSelfAt(Vector2 anchor);
    // The subtree walk, handing each node's rectangle down instead of working it out from the root again.
    void SyncWithin(const Rect* parentRect, bool includeInactive);
    static void SyncNode(Transform* t, const Rect* within, bool includeInactive);
    // The anchor point in the parent's space.
    Vector2 AnchorPoint() const;
    Vector2 AnchorPointIn(const Rect& parentRect) const;

    static std::unordered_set<RectTransform*>& Unsynced();

    // What the last sync saw, to tell which side changed since.
    Vector2 lastAnchored_{};
    Vector2 lastLocal_{};
    Vector2 lastAnchorPoint_{};
};
