/*
 * Connects a drawing toolbar to one line painter. FixedUpdate copies the toggles and sliders into
 * the painter, while Update turns the pointer into a stamp and a stroke, so a changed setting
 * reaches the canvas from the next physics step. Both go through Ready first, and stroke_ carries
 * the decision made at the press through to the release.
 */
#include "Painter/PaintV1/Script/GameViewDemo/GameViewController.h"

#include "Painter/PaintV1/Script/GameViewDemo/PenSetting.h"
#include "core/game_object.h"
#include "core/log.h"
#include "core/reflection.h"
#include "ui/event_system.h"
#include "ui/image.h"
#include "ui/input.h"

BD_REGISTER_COMPONENT(GameViewController) {
    r.Field("painter", &GameViewController::painter);
    r.Field("penToggleGroup", &GameViewController::penToggleGroup);
    r.Field("colorToggleGroup", &GameViewController::colorToggleGroup);
    r.Field("alphaSlider", &GameViewController::alphaSlider);
    r.Field("brushScaleSlider", &GameViewController::brushScaleSlider);
    r.Field("drawLerpDampSlider", &GameViewController::drawLerpDampSlider);
    r.Field("eraseToggle", &GameViewController::eraseToggle);
    r.Field("colorfulToggle", &GameViewController::colorfulToggle);
    r.Method("OnClickClearCanvas", &GameViewController::OnClickClearCanvas);
}

namespace {
Toggle* FirstOn(const Ref<ToggleGroup>& group) {
    return group ? group->GetFirstActiveToggle() : nullptr;
}
}  // namespace

// Checked afresh on every call, so painting starts as soon as the painter is initialised; only the
// warning is limited to once.
bool GameViewController::Ready() {
    const char* missing = nullptr;
    if (!painter)
        missing = "no painter";
    else if (!painter->isInited())
        missing = "a painter that is not initialised (set isAutoInit)";
    if (!missing) return true;
    if (!warned_)
        Debug::LogWarning("GameViewController on \"" + gameObject()->Path() +
                          "\" does not paint: " + missing);
    warned_ = true;
    return false;
}

void GameViewController::FixedUpdate() {
    if (Ready()) ApplySettings(*painter);
}

// Needs a painter that Ready has accepted, since penMat() is used without a check. A control that
// is not set leaves its painter value as it was.
void GameViewController::ApplySettings(RenderTexturePainter& p) {
    const Toggle* pen = FirstOn(penToggleGroup);
    const PenSetting* setting = pen ? pen->GetComponent<PenSetting>() : nullptr;
    // Without a sprite on the toggle, the painter keeps its previous pen picture.
    if (pen)
        if (const Image* face = pen->GetComponent<Image>(); face && face->sprite)
            p.penTex = face->sprite->texture();

    const bool colorful = (colorfulToggle && colorfulToggle->isOn()) || (setting && setting->isColorful);
    p.paintType = colorful ? PaintType::DrawColorfulLine : PaintType::DrawLine;
    if (!colorful) {
        if (setting && setting->isRawImg) {
            p.SetPenColor(Color::white());
        } else if (const Toggle* swatch = FirstOn(colorToggleGroup)) {
            if (const Image* face = swatch->GetComponent<Image>()) p.SetPenColor(face->color);
        }
    }

    if (alphaSlider) p.penMat()->SetFloat("_Alpha", alphaSlider->value());
    if (brushScaleSlider) p.brushScale = brushScaleSlider->value();
    if (drawLerpDampSlider) p.drawLerpDamp = drawLerpDampSlider->value();
    // Cheap to repeat every step, as setting the current erase state does nothing.
    if (eraseToggle) p.SetIsErase(eraseToggle->isOn());
}

void GameViewController::Update() {
    if (!Ready()) return;
    RenderTexturePainter& p = *painter;
    const Vector3 at = Input::mousePosition();
    if (Input::GetMouseButtonDown(0)) {
        // Decided once, at the press: a stroke begun on the canvas goes on when the pointer later
        // passes over the toolbar.
        stroke_ = EventSystem::Raycast({at.x, at.y}) == nullptr;
        if (stroke_) p.ClickDraw(at);
    }
    if (Input::GetMouseButton(0) && stroke_) p.Drawing(at, nullptr, false);  // from the press on
    // A separate test, not an else, so a press and release seen in the same frame still stamps and
    // then ends the stroke.
    if (Input::GetMouseButtonUp(0)) {
        stroke_ = false;
        p.EndDraw();
    }
}

// Update does not run while disabled and could miss the release; a stroke_ left set would let a
// later hold draw without a fresh press on the canvas.
void GameViewController::OnDisable() {
    stroke_ = false;
    if (painter) painter->EndDraw();
}

void GameViewController::OnClickClearCanvas() {
    if (painter) painter->ClearCanvas();
}
