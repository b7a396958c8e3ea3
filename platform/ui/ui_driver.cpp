#include "ui/ui_driver.h"

#include "core/game_object.h"
#include "core/json.h"
#include "render/camera.h"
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
#include "ui/rect_transform.h"
#include "ui/text.h"
#include "ui/toggle.h"

std::optional<std::string> UiDriver::Tap(GameObject* node) {
    if (!node) return "no node";
    Button* button = node->GetComponent<Button>();
    if (button && button->Press()) return std::nullopt;
    Toggle* toggle = button ? nullptr : node->GetComponent<Toggle>();
    if (toggle && toggle->Press()) return std::nullopt;
    Collider2D* collider = node->GetComponent<Collider2D>();
    if (collider && collider->isActiveAndEnabled()) {
        EventSystem::current()->SetSelectedGameObject(nullptr);
        ExecuteEvents::Execute<IMouseHandler>(node, [](IMouseHandler& h) { h.OnMouseDown(); });
        ExecuteEvents::Execute<IMouseHandler>(node, [](IMouseHandler& h) { h.OnMouseUp(); });
        return std::nullopt;
    }
    if (button) return button->RefusalReason();
    if (toggle) return toggle->RefusalReason();
    if (collider)
        return node->activeInHierarchy() ? collider->TypeName() + " disabled" : "not active in hierarchy";
    return "no Button or collider";
}

void UiDriver::TouchAt(Vector2 screenPoint) {
    Input::FeedPointer(PointerAction::Down, screenPoint);
    Input::FeedPointer(PointerAction::Up, screenPoint);
}

std::optional<Vector2> UiDriver::ScreenPointOf(GameObject* node) {
    if (!node) return std::nullopt;
    RectTransform* rt = RectTransform::Of(node);
    if (rt && Canvas::RootOf(node)) {
        rt->Sync();
        const Vector2 c = rt->rect().center();
        const Vector3 world = node->transform()->TransformPoint({c.x, c.y, 0});
        return CanvasSpace::CanvasToScreen({world.x, world.y});
    }
    const Camera* cam = Camera::main();
    if (!cam) return std::nullopt;
    const Collider2D* collider = node->GetComponent<Collider2D>();
    const Vector3 p = node->transform()->position();
    const Vector2 world = collider ? collider->worldCenter() : Vector2{p.x, p.y};
    const Vector3 screen = cam->WorldToScreenPoint({world.x, world.y, p.z});
    return Vector2{screen.x, screen.y};
}

std::optional<std::string> UiDriver::Type(GameObject* node, const std::string& text) {
    InputField* field = node ? node->GetComponent<InputField>() : nullptr;
    if (!field) return "no InputField";
    field->SetText(text);
    field->EndEdit();
    return std::nullopt;
}

Json UiDriver::NodeMembers(const GameObject* node) {
    Json out = Json::object();
    const Text* text = node->GetComponent<Text>();
    const InputField* field = node->GetComponent<InputField>();
    out["text"] = text ? Json(text->text) : field ? Json(field->text) : Json(nullptr);
    const Image* image = node->GetComponent<Image>();
    out["fill"] = image ? Json(static_cast<float>(image->fillAmount)) : Json(nullptr);
    const CanvasGroup* group = node->GetComponent<CanvasGroup>();
    out["groupAlpha"] = group ? Json(static_cast<float>(group->alpha)) : Json(nullptr);
    if (const Button* button = node->GetComponent<Button>()) {
        Json onClick = Json::array();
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
    const Color c = image->color;
    return {{"sprite", image->sprite ? Json(image->sprite->path()) : Json(nullptr)},
            {"spriteEnabled", image->enabled()},
            {"color", Json::array({c.r, c.g, c.b, c.a})}};
}
