#include "Painter/PaintV1/Script/ScribbleImageDemo/ScribbleImageController.h"

#include "Draggable.h"
#include "Script/Utility/GameManager.h"
#include "Script/Utility/ScreenPoint.h"
#include "Scripts/DressUp_Scene.h"
#include "Scripts/DressUp_Scene_Rig.h"
#include "Scripts/SoundManager.h"
#include "core/log.h"
#include "core/reflection.h"
#include "render/camera.h"
#include "resources/resources.h"  // Texture* as a binding argument
#include "tween/tweener.h"
#include "ui/event_system.h"
#include "ui/input.h"

BD_REGISTER_COMPONENT(ScribbleImageController) {
    r.Field("tempPainter", &ScribbleImageController::tempPainter);
    r.Field("_painterCanvas", &ScribbleImageController::_painterCanvas);
    r.Field("Tool", &ScribbleImageController::Tool);
    r.Field("softStroke", &ScribbleImageController::softStroke);
    r.Method("ChangeScribbleTexture", &ScribbleImageController::ChangeScribbleTexture);
    r.Method("ResetTexture_fun", &ScribbleImageController::ResetTexture_fun);
    r.Method("RemoveItemFromCanvas", &ScribbleImageController::RemoveItemFromCanvas);
    r.Method("fun_Task", &ScribbleImageController::fun_Task);
    r.Method("TaskClear_fun", &ScribbleImageController::TaskClear_fun);
}

namespace {
constexpr float kFactor(BlendFactor f) {
    return static_cast<float>(f);
}

// Every sibling of `button` (the button included) gets `unselected`, then the button `selected`.
void HighlightInRow(GameObject* button, const char* unselected, const char* selected) {
    if (!button) return;
    if (Transform* row = button->transform()->parent())
        for (Transform* sibling : row->children()) DressUpRig::SetSprite(sibling->gameObject(), unselected);
    DressUpRig::SetSprite(button, selected);
}

GameObject* TappedButton() {
    GameObject* button = EventSystem::current()->currentSelectedGameObject();
    if (!button) Debug::LogWarning("ScribbleImageController: no button is selected; nothing highlighted");
    return button;
}
}  // namespace

void ScribbleImageController::Start() {
    _painterCanvas = GetComponent<RenderTexturePainter>();
    if (_painterCanvas) _painterCanvas->paintType = PaintType::None;
    if (tempPainter) tempPainter->paintType = PaintType::Scribble;
    if (_painterCanvas && tempPainter)
        _painterCanvas->brushScale = tempPainter->brushScale * kCanvasBrushFactor;
}

bool ScribbleImageController::Ready() {
    const char* missing = nullptr;
    if (!_painterCanvas)
        missing = "no RenderTexturePainter on its own object";
    else if (!tempPainter)
        missing = "no tempPainter";
    else if (!Tool)
        missing = "no Tool (brush tip)";
    else if (!_painterCanvas->isInited() || !tempPainter->isInited())
        missing = "a painter that is not initialised (set isAutoInit)";
    if (!missing) return true;
    if (!warned_)
        Debug::LogWarning("ScribbleImageController on \"" + gameObject()->Path() +
                          "\" does not paint: " + missing);
    warned_ = true;
    return false;
}

bool ScribbleImageController::ToolInHand() const {
    if (!Tool->activeInHierarchy()) return false;
    const Draggable* brush = Draggable::Carrying(Tool);
    return !brush || brush->isHeld();
}

void ScribbleImageController::Update() {
    if (!Ready()) return;
    RenderTexturePainter& canvas = *_painterCanvas;
    RenderTexturePainter& temp = *tempPainter;
    if (Input::GetMouseButtonDown(0)) {
        temp.SetSourceTexture(canvas.sourceTexture());
    } else if (Input::GetMouseButton(0) && !ToolInHand()) {
        // Not this setup's stroke: whatever it drew ends here.
        canvas.m_isDrawing = false;
        temp.m_isDrawing = false;
    } else if (Input::GetMouseButton(0)) {
        // A setup shown while the finger is already down (the liner brush shows the liner and mascara
        // setups as it is picked up) has not seen the press: it takes the picture as its stroke starts.
        if (!temp.m_isDrawing) temp.SetSourceTexture(canvas.sourceTexture());
        PaintHeldFrame(canvas, temp);
    }
    if (Input::GetMouseButtonUp(0)) {
        canvas.m_isDrawing = false;
        temp.m_isDrawing = false;
    }
}

void ScribbleImageController::OnDisable() {
    if (_painterCanvas) _painterCanvas->m_isDrawing = false;
    if (tempPainter) tempPainter->m_isDrawing = false;
}

void ScribbleImageController::PaintHeldFrame(RenderTexturePainter& canvas, RenderTexturePainter& temp) {
    Camera* camera = Camera::main();
    const auto tip = ScreenPoint::Of(Tool->transform(), camera);
    const auto centre = ScreenPoint::Of(temp.transform(), camera);
    if (!tip || !centre) return;  // no camera: the painters have said so
    Material* stroke = temp.canvasMat();

    canvas.SetIsErase(true);
    // A soft stroke's erase pen is transparent: the canvas still runs its stroke (and its brush sound)
    // but keeps its pixels, and the copy below blends over them.
    if (softStroke && canvas.penMat()) canvas.penMat()->SetFloat("_Alpha", 0);
    stroke->SetFloat("_BlendSrc", kFactor(BlendFactor::SrcAlpha));
    stroke->SetFloat("_BlendDst", kFactor(BlendFactor::OneMinusSrcAlpha));
    temp.Drawing(*tip, camera, false);
    canvas.Drawing(*tip, camera, false);
    if (!softStroke) {
        stroke->SetFloat("_BlendSrc", kFactor(BlendFactor::One));
        stroke->SetFloat("_BlendDst", kFactor(BlendFactor::Zero));
    }
    canvas.SetIsErase(false);
    // One canvas-sized stamp at the centre: with the copy blend and the stroke material's cutoff only
    // the pixels of this frame's stroke are written, carrying the chosen picture.
    RenderTexture* target = canvas.renderTexture();
    canvas.ClickDraw(*centre, camera, target->texture().get(), 1, stroke, target);
    temp.ClearCanvas();
    if (softStroke) {
        stroke->SetFloat("_BlendSrc", kFactor(BlendFactor::One));
        stroke->SetFloat("_BlendDst", kFactor(BlendFactor::Zero));
    }
}

void ScribbleImageController::ChangeScribbleTexture(Texture* texture) {
    SoundManager::Instance()->Play(SoundManager::Instance()->bottomPanelBtns);
    if (DressUp_Scene* scene = DressUp_Scene::instance)
        if (GameObject* tick = DressUpRig::Child(scene->itemSelection, 1)) {
            // A removal hides the tick: it shows again, as after an item tap.
            tick->SetActive(true);
            tick->transform()->DOScale(1.0f, kPopDuration).SetEase(Ease::OutBack);
        }
    HighlightInRow(TappedButton(), "Panels/UnselectedDown", "Panels/SelectedDown");
    if (_painterCanvas) _painterCanvas->SetSourceTexture(texture);
    GameManager::Instance()->makeupselect = true;
}

void ScribbleImageController::ResetTexture_fun(Texture* texture) {
    GameObject* button = TappedButton();
    if (Transform* row = button ? button->transform()->parent() : nullptr)
        for (Transform* sibling : row->children()) {
            DressUpRig::SetSprite(sibling->gameObject(), "UpdatedAssets/MakeUpData/CicleIcon");
            sibling->DOScale(Vector3{1, 1, 1}, 0).SetEase(Ease::Linear);
        }
    if (_painterCanvas) _painterCanvas->SetSourceTexture(texture);
    if (tempPainter) tempPainter->SetSourceTexture(texture);
    if (button) {
        DressUpRig::SetSprite(button, "UpdatedAssets/MakeUpData/CicleIcon_Selected");
        button->transform()->DOScale(Vector3{1.11f, 1.11f, 1}, 0).SetEase(Ease::Linear);
    }
    if (_painterCanvas) _painterCanvas->ResetImage_fun();
}

void ScribbleImageController::RemoveItemFromCanvas() {
    HighlightInRow(TappedButton(), "Panels/UnselectedDown", "Panels/SelectedDown");
    if (_painterCanvas) _painterCanvas->ClearCanvas();
    if (tempPainter) tempPainter->ClearCanvas();
}
