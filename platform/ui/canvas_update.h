#pragma once
// CanvasUpdate: brings UI trees up to date. For a root canvas: the canvas is fitted to the reference
// area, every active RectTransform below it is synced with its Transform (inactive ones are synced when
// they become active or their rectangle is queried, see RectTransform::Sync), the layout groups of
// active nodes lay out again where something they depend on changed (children before parents), and the
// scroll views clamp their content. It runs in every frame's input step (before hit testing) and in each
// root canvas's LateUpdate (after the frame's updates and tweens).
class Canvas;
class RectTransform;

class CanvasUpdate {
  public:
    // Every root canvas of the loaded scenes.
    static void Run();
    static void RunTree(Canvas* canvas);
    // Syncs the rectangles below `root` and lays out its layout groups (all of them when forced).
    static void RefreshLayout(RectTransform* root, bool force = false, bool includeInactive = true);
    // The same, forced (Unity's LayoutRebuilder.ForceRebuildLayoutImmediate).
    static void ForceRebuildLayoutImmediate(RectTransform* root) { RefreshLayout(root, true); }
};
