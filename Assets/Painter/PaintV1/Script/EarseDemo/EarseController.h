#pragma once
// EarseController: the painting package's scratch-off sample. While the finger is held it scratches the
// painter on its own object (an eraser showing its cover picture) at the pointer, lets the checker on
// the same object cross off what the brush passed, and shows the progress as a bar 300 canvas pixels
// long at 100 % and as "Progress:N%". OnClickReset puts the cover back. No game flow uses it.
#include <string>

#include "Painter/PaintV1/Script/Core/PaintCompleteChecker.h"
#include "Painter/PaintV1/Script/Core/RenderTexturePainter.h"
#include "core/component.h"
#include "core/ref.h"
#include "ui/rect_transform.h"
#include "ui/text.h"

class EarseController : public Component {
  public:
    Ref<RectTransform> progressBar;  // scene: its width shows the progress
    Ref<Text> progressText;          // scene

    void OnClickReset();

    void Start() override;
    void Update() override;

    // "Progress:" + percent in the default number format (up to 7 significant digits) + "%".
    static std::string ProgressLabel(float progress);

  private:
    void ShowProgress(float progress);

    Ref<RenderTexturePainter> painter_;
    Ref<PaintCompleteChecker> checker_;
};
