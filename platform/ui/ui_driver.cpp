/*
 * Operates UI nodes from code, finds where they lie on the screen and describes them as JSON. Taps
 * and typing act on a given node directly, while a touch is fed in as pointer input at a screen
 * point, where the receiver depends on what lies there. Positions take one of two routes: nodes
 * under a canvas go through the canvas mapping, others through the main camera. An empty result
 * means success for the actions but no answer for the position queries.
 */
#include "ui/ui_driver.h"

#include <algorithm>
#include <array>

#include "core/game_object.h"
#include "core/json.h"
#include "render/camera.h"
#include "render/screen.h"
#include "render/sprite_renderer.h"
#include "ui/button.h"
#include "ui/canvas.h"
#include "ui/canvas_group.h"
#include "ui/canvas_space.h"
#include "ui/collider_2d.h"
#include "ui/event_system.h"
#include "ui/image.h"
#include "ui/input.h"
#include "ui/input_field.h"
#include "ui/mouse_handler.h"
#include "ui/rect_mask_2d.h"
#include "ui/rect_transform.h"
#include "ui/text.h"
#include "ui/toggle.h"

// Tries the button, then the toggle, then the collider, and returns at the first that accepts. A
// reason is worked out only after all have declined, so a node whose button refuses can still be
// tapped through its collider.
std::optional<std::string> UiDriver::Tap(GameObject* node) {
    if (!node) return "no node";
    Button* button = node->GetComponent<Button>();
    if (button && button->Press()) return std::nullopt;
    // A button on the node hides its toggle, both here and in the reason given below.
    Toggle* toggle = button ? nullptr : node->GetComponent<Toggle>();
    if (toggle && toggle->Press()) return std::nullopt;
    Collider2D* collider = node->GetComponent<Collider2D>();
    if (collider && collider->isActiveAndEnabled()) {
        // The selection is cleared before the handlers run, so whatever they select stays
        // selected.
        EventSystem::current()->SetSelectedGameObject(nullptr);
        ExecuteEvents::Execute<IMouseHandler>(node, [](IMouseHandler& h) { h.OnMouseDown(); });
        ExecuteEvents::Execute<IMouseHandler>(node, [](IMouseHandler& h) { h.OnMouseUp(); });
        return std::nullopt;
    }
    if (button) return button->RefusalReason();
    if (toggle) return toggle->RefusalReason();
    // Reached when the collider is not both active and enabled. If the node is active in the
    // hierarchy, the component itself must be disabled.
    if (collider)
        return node->activeInHierarchy() ? collider->TypeName() + " disabled" : "not active in hierarchy";
    return "no Button or collider";
}

// Down and up fall on the same point with no move between them, a tap and not a drag.
// PressReceiver tells which node a press at that point belongs to.
void UiDriver::TouchAt(Vector2 screenPoint) {
    Input::FeedPointer(PointerAction::Down, screenPoint);
    Input::FeedPointer(PointerAction::Up, screenPoint);
}

std::optional<Vector2> UiDriver::ScreenPointOf(GameObject* node) {
    if (!node) return std::nullopt;
    RectTransform* rt = RectTransform::Of(node);
    if (rt && Canvas::RootOf(node)) {
        rt->Sync();
        // The rectangle's centre is used because the node's origin need not lie there: a rectangle
        // from (0, 0) to (100, 40) is aimed at (50, 20).
        const Vector2 c = rt->rect().center();
        const Vector3 world = node->transform()->TransformPoint({c.x, c.y, 0});
        return CanvasSpace::CanvasToScreen({world.x, world.y});
    }
    const Camera* cam = Camera::main();
    if (!cam) return std::nullopt;
    const Collider2D* collider = node->GetComponent<Collider2D>();
    const Vector3 p = node->transform()->position();
    // A collider may be offset from its node, so its centre is preferred; the depth is the node's
    // in both cases.
    const Vector2 world = collider ? collider->worldCenter() : Vector2{p.x, p.y};
    const Vector3 screen = cam->WorldToScreenPoint({world.x, world.y, p.z});
    return Vector2{screen.x, screen.y};
}

// Replaces the whole text in one step and then ends the edit. A null node and a node without a
// field give the same message.
std::optional<std::string> UiDriver::Type(GameObject* node, const std::string& text) {
    InputField* field = node ? node->GetComponent<InputField>() : nullptr;
    if (!field) return "no InputField";
    field->SetText(text);
    field->EndEdit();
    return std::nullopt;
}

// The UI comes first and blocks what lies behind it: when a UI node is hit but neither a press nor
// a click handler is found for it, the result is null and colliders are not tried.
GameObject* UiDriver::PressReceiver(Vector2 screenPoint) {
    if (GameObject* over = EventSystem::Raycast(screenPoint)) {
        GameObject* press = ExecuteEvents::GetEventHandler<IPointerDownHandler>(over);
        return press ? press : ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    }
    const Collider2D* collider = Collider2D::TopmostAtScreen(screenPoint);
    return collider ? collider->gameObject() : nullptr;
}

namespace {
// Starting from the first corner means no sentinel values are needed, and the corners may come in
// any order.
Rect ScreenBox(const std::array<Vector2, 4>& corners) {
    Vector2 lo = corners[0], hi = corners[0];
    for (const Vector2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return Rect::MinMax(lo, hi);
}

// The canvas lies on the screen scaled and moved, never turned.
Rect CanvasRectOnScreen(RectTransform* rt) {
    // Without a turn, two opposite corners determine the whole box.
    const Rect r = rt->canvasRect();
    return Rect::MinMax(CanvasSpace::CanvasToScreen(r.min()), CanvasSpace::CanvasToScreen(r.max()));
}
}  // namespace

std::optional<Rect> UiDriver::ScreenRect(GameObject* node) {
    if (!node) return std::nullopt;
    RectTransform* rt = RectTransform::Of(node);
    if (rt && Canvas::RootOf(node)) return CanvasRectOnScreen(rt);
    const auto* renderer = node->GetComponent<SpriteRenderer>();
    const Camera* cam = Camera::main();
    // Outside a canvas a box needs a renderer, its sprite and a main camera; without any one of
    // them there is no rectangle.
    if (!renderer || !renderer->sprite || !cam) return std::nullopt;
    const Bounds b = renderer->sprite->bounds();
    const Transform* t = node->transform();
    std::array<Vector2, 4> corners;
    const Vector3 lo = b.min(), hi = b.max();
    // All four corners are projected, since a turned node can have any of them outermost on the
    // screen.
    const Vector3 local[4] = {{lo.x, lo.y, 0}, {lo.x, hi.y, 0}, {hi.x, hi.y, 0}, {hi.x, lo.y, 0}};
    for (int i = 0; i < 4; ++i) {
        const Vector3 s = cam->WorldToScreenPoint(t->TransformPoint(local[i]));
        corners[i] = {s.x, s.y};
    }
    return ScreenBox(corners);
}

std::optional<Rect> UiDriver::VisibleScreenRect(GameObject* node) {
    std::optional<Rect> visible = ScreenRect(node);
    if (!visible) return std::nullopt;
    // Cut to the screen first: on a screen 800 wide, a node from x 700 to 900 keeps 700 to 800.
    visible = visible->Intersection(
        {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
    // The climb ends early once nothing is left. It begins at the node itself, whose own mask
    // changes nothing for a canvas node because it is the same rectangle.
    for (Transform* t = node->transform(); t && visible; t = t->parent()) {
        const RectMask2D* mask = t->gameObject()->GetComponent<RectMask2D>();
        RectTransform* rt = RectTransform::Of(t->gameObject());
        if (mask && mask->enabled() && rt) visible = visible->Intersection(CanvasRectOnScreen(rt));
    }
    return visible;
}

// The same keys are written for every node, with null where the component is absent, so a reader
// need not test for a key. `node` must not be null.
Json UiDriver::NodeMembers(const GameObject* node) {
    Json out = Json::object();
    const Text* text = node->GetComponent<Text>();
    const InputField* field = node->GetComponent<InputField>();
    // A Text on the node takes precedence over an InputField.
    out["text"] = text ? Json(text->text) : field ? Json(field->text) : Json(nullptr);
    const Image* image = node->GetComponent<Image>();
    out["fill"] = image ? Json(static_cast<float>(image->fillAmount)) : Json(nullptr);
    const CanvasGroup* group = node->GetComponent<CanvasGroup>();
    out["groupAlpha"] = group ? Json(static_cast<float>(group->alpha)) : Json(nullptr);
    if (const Button* button = node->GetComponent<Button>()) {
        Json onClick = Json::array();
        // Empty labels are left out, so the array can be shorter than the list of bindings.
        for (const std::string& label : button->onClick.labels())
            if (!label.empty()) onClick.push_back(label);
        out["button"] = {
            {"enabled", button->enabled()}, {"interactable", button->interactable}, {"onClick", onClick}};
    } else {
        out["button"] = nullptr;
    }
    return out;
}

Json UiDriver::ImageMembers(const GameObject* node) {
    const Image* image = node->GetComponent<Image>();
    if (!image) return nullptr;
    // This is the image's own colour, before the selectable's tint and the group alpha that
    // drawing multiplies in.
    const Color c = image->color;
    return {{"sprite", image->sprite ? Json(image->sprite->path()) : Json(nullptr)},
            {"spriteEnabled", image->enabled()},
            {"color", Json::array({c.r, c.g, c.b, c.a})}};
}
