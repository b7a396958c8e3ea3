#pragma once
// Click: on an option button of the left/right mini game (a node with a tap collider). A tap hands the
// button's picture (child 0) to the scene's LeftRightMiniGame, to its dress or makeup choice by its
// stage, and plays "s_btn"; in a scene without one, to LeftRightMiniGame1. Every tap is counted in
// "adss".
#include "core/component.h"
#include "ui/mouse_handler.h"

class Click : public Component, public IMouseHandler {
  public:
    void OnMouseDown() override;
};
