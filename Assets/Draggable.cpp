/*
 * Turns pointer movement into brush movement through one running screen point: the begin handler
 * seeds it from where the brush stands, the drag handler adds the movement to it and converts the
 * sum back to a world position, and the end handler starts the tweens home. The node's name is
 * looked up in a single table, and that lookup decides whether picking up or letting go turns the
 * brush. The held flag is raised and dropped here for other code to read; the drag itself does not
 * test it.
 */
#include "Draggable.h"

#include <array>
#include <utility>

#include "Script/Utility/ScreenPoint.h"
#include "Scripts/DressUp_Scene.h"
#include "Scripts/DressUp_Scene_Rig.h"
#include "core/game_object.h"
#include "core/reflection.h"
#include "tween/tweener.h"

BD_REGISTER_COMPONENT(Draggable) {
    r.Field("pos", &Draggable::pos);
}

namespace {
// The canvases of the brush layer.
constexpr int kEyeShadowCanvas = 0;
constexpr int kMascaraCanvas = 2;
constexpr int kLinerCanvas = 4;

constexpr std::array<std::pair<std::string_view, float>, 5> kBrushes = {{{"EyeShadowBrush", 16.0f},
                                                                         {"BlushOnBrush", 23.0f},
                                                                         {"MascaraBrush", 17.0f},
                                                                         {"LipStickBrush", 25.0f},
                                                                         {"EyeLinerBrush", 25.0f}}};
}  // namespace

// An unknown name leaves `degrees` untouched, so callers set it beforehand and go by the result.
bool Draggable::TiltOf(std::string_view brushName, float& degrees) {
    for (const auto& [name, tilt] : kBrushes)
        if (name == brushName) {
            degrees = tilt;
            return true;
        }
    return false;
}

void Draggable::Start() {
    m_transform = transform();
}

// Falls back to the component's own transform while `Start` has not yet filled the cached one.
Transform* Draggable::brush() {
    return m_transform ? m_transform : transform();
}

Draggable* Draggable::Carrying(const GameObject* node) {
    return node ? node->GetComponentInParent<Draggable>() : nullptr;
}

void Draggable::OnBeginDrag(PointerEventData&) {
    held_ = true;
    const std::string& name = gameObject()->name();
    float tilt = 0;
    if (TiltOf(name, tilt)) {
        brush()->DORotate({0, 0, tilt}, kTurnDuration);
        SwitchEyeCanvases(name);
    }
    // Without a screen point, `vec` keeps its previous value.
    if (const auto screen = ScreenPoint::Of(brush())) vec = *screen;
}

void Draggable::OnDrag(PointerEventData& data) {
    vec.x += data.delta.x;
    vec.y += data.delta.y;
    // The delta is summed even if this conversion yields nothing, so the next one that succeeds
    // catches up with the finger.
    if (const auto world = ScreenPoint::ToWorld(brush(), vec)) brush()->SetPosition(*world);
}

void Draggable::OnEndDrag(PointerEventData&) {
    held_ = false;
    // `pos` is relative to the parent, hence a local move, although the drag sets world positions.
    brush()->DOLocalMove(pos, kReturnDuration);
    float tilt = 0;
    if (TiltOf(gameObject()->name(), tilt)) brush()->DORotate({0, 0, 0}, kTurnDuration);
}

void Draggable::OnDisable() {
    held_ = false;
}

void Draggable::SwitchEyeCanvases(std::string_view brushName) {
    GameObject* player = DressUp_Scene::instance ? DressUp_Scene::instance->charObj.get() : nullptr;
    if (!player) return;
    using namespace DressUpRig;
    GameObject* eyeShadowBrushLayer = Layer(player, kEyes, kEyeShadowBrush);
    GameObject* eyeShadowCanvas = Layer(player, kBrushCanvases, kEyeShadowCanvas);
    GameObject* mascaraCanvas = Layer(player, kBrushCanvases, kMascaraCanvas);
    GameObject* linerCanvas = Layer(player, kBrushCanvases, kLinerCanvas);
    // The liner canvas is left as it is, so a liner canvas that is already showing stays visible
    // when the mascara brush is picked up.
    const auto asMascara = [&] {
        SetActive(mascaraCanvas, true);
        SetActive(eyeShadowCanvas, false);
        SetSpriteEnabled(eyeShadowBrushLayer, false);
    };
    if (brushName == "EyeShadowBrush") {
        SetSpriteEnabled(eyeShadowBrushLayer, true);
        SetActive(eyeShadowCanvas, true);
        SetActive(linerCanvas, false);
        SetActive(mascaraCanvas, false);
    } else if (brushName == "MascaraBrush") {
        asMascara();
    } else if (brushName == "EyeLinerBrush") {
        SetActive(linerCanvas, true);
        asMascara();
    }
}
