#pragma once
// UiDriver: what the scenario player does with the UI (see docs/scenarios.md): taps on nodes, touches at
// screen points, typing into input fields, and the UI members of the node line.
#include <optional>
#include <string>

#include "core/math.h"
#include "core/rect.h"
#include "core/reflection.h"

class GameObject;

class UiDriver {
  public:
    // `tap PATH`, at once: the node's Button is pressed when it is enabled on an active node and
    // interactable (the selected object becomes the node first, then onClick runs), or its Toggle flips
    // under the same conditions; otherwise the press
    // and release go to an enabled collider on the active node (IMouseHandler). Nothing when delivered,
    // else the reason for `{"tap": PATH, "ignored": REASON}` ("Button not interactable",
    // "not active in hierarchy", "no Button or collider", ...).
    static std::optional<std::string> Tap(GameObject* node);
    // `touch X Y`: a press and a release at a screen point (bottom-left origin), fed to Input; the next
    // frame's input step delivers them through the hit test, so the caller runs a frame afterwards.
    static void TouchAt(Vector2 screenPoint);
    // Where a finger touches the node (for `drag PATH ...`): the centre of a UI node's rectangle, else
    // the main camera's view of its collider's centre or of its position. Nothing for a world node
    // when there is no camera.
    static std::optional<Vector2> ScreenPointOf(GameObject* node);
    // `type PATH TEXT`: sets the text of the node's InputField (as typed: the character limit holds and
    // onValueChanged runs) and ends its edit (onEndEdit runs). Nothing when done, else the reason.
    static std::optional<std::string> Type(GameObject* node, const std::string& text);

    // What a press at a screen point (bottom-left origin) reaches, as the next frame's input step would
    // deliver it: under the topmost UI element there, the node that takes the press (its nearest
    // pointer-down handler upwards, else its nearest click handler), null when that element has
    // neither; with no UI element there, the node of the topmost world collider.
    static GameObject* PressReceiver(Vector2 screenPoint);
    // The node's rectangle on the screen (bottom-left origin, axis-aligned around any rotation): a UI
    // node's rect, else the bounds of its sprite renderer's sprite seen through the main camera.
    // Nothing for a node with neither.
    static std::optional<Rect> ScreenRect(GameObject* node);
    // The part of ScreenRect left inside the enabled RectMask2Ds of the node and its ancestors and
    // inside the screen; nothing when no area is left.
    static std::optional<Rect> VisibleScreenRect(GameObject* node);

    // The node line's "text" (its Text, else its InputField), "fill" (its Image's fill amount),
    // "groupAlpha" (its CanvasGroup's own alpha) and "button" ({"enabled", "interactable", "onClick":
    // ["Type.Method", ...]}), each null when the node lacks it.
    static Json NodeMembers(const GameObject* node);
    // For a node drawn by an Image: {"sprite": path or null, "spriteEnabled": the image's enabled flag,
    // "color": [r, g, b, a]}; null when the node has no Image.
    static Json ImageMembers(const GameObject* node);
};
