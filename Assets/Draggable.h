#pragma once
// Draggable: a makeup brush that the player drags over the face. The brush follows the finger's
// movement (not its absolute position), so it keeps the offset at which it was grabbed; when it is
// let go it glides back to its rest position `pos` in 0.4 s and turns back upright.
//
// The brush's node name says which brush it is. Picking one up tilts it and switches the eye canvases
// of the player's rig (DressUp_Scene::instance->charObj): body / 16 holds the brush canvases (child 0
// eye shadow, 2 mascara, 4 liner) and body / 15 / 2 the eye-shadow brush layer.
//
//   "EyeShadowBrush"  tilt 16; body/15/2 sprite on; show 16/0; hide 16/4 and 16/2
//   "BlushOnBrush"    tilt 23
//   "MascaraBrush"    tilt 17; show 16/2; hide 16/0; body/15/2 sprite off
//   "EyeLinerBrush"   tilt 25; show 16/4; then as the mascara brush
//   "LipStickBrush"   tilt 25
//
// The brush may be a UI node (canvas pixels) or a world object; ScreenPoint converts either way. A
// scene without a play-scene controller or a player only gets the tilt and the drag.
//
// A brush is held from the start of its drag to its end (or until it is hidden): the brush setups
// whose tip rides on it paint only then, so a brush that was let go glides back without painting.
#include <string_view>

#include "core/component.h"
#include "core/math.h"
#include "ui/event_handlers.h"

class Draggable : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
  public:
    static constexpr float kTurnDuration = 0.3f;
    static constexpr float kReturnDuration = 0.4f;

    Transform* m_transform = nullptr;  // the brush's own transform, taken when the scene starts
    Vector3 pos{};                     // the rest position in the parent (scene)

    void Start() override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    // A brush hidden while held sees no end of its drag: it is let go.
    void OnDisable() override;

    // The finger is dragging this brush.
    bool isHeld() const { return held_; }
    // The brush that carries `node` (a Draggable on it or on a node above it), or null.
    static Draggable* Carrying(const GameObject* node);

    // The tilt of a brush while held, in degrees; nothing for a name that is no brush.
    static bool TiltOf(std::string_view brushName, float& degrees);

  private:
    Transform* brush();
    void SwitchEyeCanvases(std::string_view brushName);

    Vector3 vec{};  // the brush's screen point, moved by the drag
    bool held_ = false;
};
