#pragma once
// IMouseHandler: a component on a node with an enabled Collider2D implements this to be told about
// presses that no UI element takes: OnMouseDown in the frame of the press, OnMouseDrag in every later
// frame while the pointer stays down (moving or not), OnMouseUp in the frame of the release — wherever
// the pointer is by then.
class IMouseHandler {
  public:
    virtual ~IMouseHandler() = default;
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
};
