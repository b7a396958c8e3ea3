#pragma once
// UiDrawing: the UI part of a frame, drawn over the world. Root canvases are drawn from the lowest
// sortingOrder up (equal orders in hierarchy order, the later on top), each tree in hierarchy order:
// parents before children, earlier siblings first — the reverse of the hit test. A canvas in the
// ScreenSpaceCamera mode is drawn among the world's sprites and particles instead, at its sorting layer
// and order (after the world items of the same layer and order), so a backdrop canvas can lie behind
// the figures and a particle system can fly over a canvas.
//
//   - Image: its sprite stretched over the rectangle (kept to the sprite's shape with
//     preserveAspect), or plain colour without a sprite; Filled images show the fill amount's part
//     (Horizontal and Vertical by cutting the sprite, Radial360 as a fan of triangles).
//   - Text: the default font at fontSize canvas pixels, wrapped at the rectangle's width and placed by
//     its alignment; the focused InputField's text shows a blinking caret at its end.
//   - Colour: the graphic's colour, times the tint of a Button or InputField on the same node
//     (normal, pressed, disabled), with the alpha of the enabled canvas groups above multiplied in.
//   - Clipping: a ScrollRect clips everything below it to its view rectangle, a RectMask2D to its own
//     rectangle (axis-aligned; nested clips intersect).
//   - Inactive nodes, disabled graphics, disabled canvases and subtrees at alpha 0 are not drawn.
//
// It registers itself with FrameDrawer when the library loads.
class DrawList;

class UiDrawing {
  public:
    static void Collect(DrawList& list);
};
