#pragma once
// GameViewController: the paint-canvas sample. One line painter and a toolbar:
//
//   - the pen toggles (`penToggleGroup`, the left group): the pen's picture is the sprite of the Image
//     on the toggle that is on, and its PenSetting tells whether it is colourful or a raw image;
//   - the colour toggles (`colorToggleGroup`, the right group): the pen colour is the colour of the
//     Image on the toggle that is on (white for a raw-image pen);
//   - three sliders: the pen material's "_Alpha", the painter's brushScale and its drawLerpDamp;
//   - the erase toggle and the colourful toggle (DrawColorfulLine while it, or the pen's
//     isColorful, is on; DrawLine otherwise).
//
// Every physics step the toolbar's state is handed to the painter. While a colour-cycling line is
// drawn the cycle owns the pen colour, so the swatch colour is not written then (it would pin the cycle
// to the swatch). A finger going down on the canvas stamps one pen (ClickDraw) and holding it draws the
// line (Drawing, inside the canvas only); a press on the toolbar (any UI under the finger) paints
// nothing until the finger is lifted, so dragging a slider leaves the canvas alone.
#include "Painter/PaintV1/Script/Core/RenderTexturePainter.h"
#include "core/component.h"
#include "core/ref.h"
#include "ui/slider.h"
#include "ui/toggle.h"
#include "ui/toggle_group.h"

class GameViewController : public Component {
  public:
    Ref<RenderTexturePainter> painter;  // scene
    Ref<ToggleGroup> penToggleGroup;    // scene: the left group
    Ref<ToggleGroup> colorToggleGroup;  // scene: the right group
    Ref<Slider> alphaSlider;            // scene: the pen material's "_Alpha"
    Ref<Slider> brushScaleSlider;       // scene
    Ref<Slider> drawLerpDampSlider;     // scene
    Ref<Toggle> eraseToggle;            // scene
    Ref<Toggle> colorfulToggle;         // scene

    void FixedUpdate() override;
    void Update() override;
    void OnDisable() override;

    // Button: wipes the canvas.
    void OnClickClearCanvas();

  private:
    // The toolbar's state into the painter.
    void ApplySettings(RenderTexturePainter& p);
    // A painter that is initialised; logs once what is missing otherwise.
    bool Ready();

    bool stroke_ = false;  // the finger went down on the canvas and is held
    bool warned_ = false;
};
