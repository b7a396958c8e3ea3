#pragma once
// ScribbleImageController: turns the finger's movement into painted makeup. A brush setup is this
// controller, two painters and a brush tip:
//
//   - the canvas painter, on the controller's own object (a None painter): the makeup painted so far;
//   - the temporary painter `tempPainter` (a Scribble painter laid exactly over the canvas, same size):
//     only this frame's stroke, its canvas material showing the chosen makeup picture through it;
//   - the brush tip `Tool`, which the player moves (it rides on a dragged brush); painting happens at
//     the tip, not at the finger.
//
// Every frame while the first finger is held, the tip's movement is drawn into both painters and the
// temporary painter's picture-through-stroke is copied into the canvas, so the swept area takes the
// chosen picture (see Update). The picture chosen last reaches the temporary painter when the finger
// goes down, or, for a setup shown while the finger was already down, when its stroke starts; hiding a
// setup ends its strokes, so that a setup shown again never joins a stroke from before. The swatches of the
// brush panel call the handlers; the tapped button is the event system's selected object and its siblings are
// the rest of its row.
//
// Painting runs while the controller's object is active and its tip can be moved: the tip is active
// (a brush set that is hidden takes its tip with it, so its setup paints nothing) and, when the tip
// rides on a Draggable brush, that brush is held by the finger; a finger held anywhere else, or a brush
// gliding back after it was let go, paints nothing. Both painters initialise themselves when the
// scene starts (isAutoInit); until they have, and without a canvas painter, a temporary painter or a
// tip, the loop does nothing (logged once).
#include "Painter/PaintV1/Script/Core/RenderTexturePainter.h"
#include "core/component.h"
#include "core/game_object.h"
#include "core/ref.h"

class Texture;

class ScribbleImageController : public Component {
  public:
    static constexpr float kCanvasBrushFactor = 0.92f;  // the canvas brush erases a little inside the stroke
    static constexpr float kPopDuration = 0.5f;

    Ref<RenderTexturePainter> tempPainter;     // scene
    Ref<RenderTexturePainter> _painterCanvas;  // the painter on this object, found when the scene starts
    Ref<GameObject> Tool;                      // scene: the brush tip
    // Scene: lay each stroke over the makeup painted so far instead of replacing it there, so that a
    // soft pen (a stamped glow) leaves soft edges, as blush should; the canvas then erases nothing.
    bool softStroke = false;

    void Start() override;
    // The painting loop.
    void Update() override;
    // A hidden setup sees no release: its strokes end when it is hidden.
    void OnDisable() override;

    // Swatch: the picture painted from the next finger-down on; pops the category tick, highlights the
    // swatch and marks that makeup was chosen.
    void ChangeScribbleTexture(Texture* texture);
    // Swatch: the whole picture on the canvas at once.
    void ResetTexture_fun(Texture* texture);
    // Wipe button: clears both painters (the makeup flag stays).
    void RemoveItemFromCanvas();
    // Handlers kept for the scenes; they do nothing.
    void fun_Task() {}
    void TaskClear_fun() {}

  private:
    // Steps 1 to 8 of a held frame.
    void PaintHeldFrame(RenderTexturePainter& canvas, RenderTexturePainter& temp);
    // Both painters ready and a tip set; logs once what is missing otherwise.
    bool Ready();
    // The tip is shown and, when a brush carries it, the brush is held.
    bool ToolInHand() const;

    bool warned_ = false;
};
