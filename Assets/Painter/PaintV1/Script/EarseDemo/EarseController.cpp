/*
 * Drives a scratch-off from the pointer. Start finds the painter and checker on the same object;
 * while the button is held, Update sends both the same pointer position and shows the checker's
 * progress, and on release it ends both strokes. A reset restores the cover and the check points
 * together.
 */
#include "Painter/PaintV1/Script/EarseDemo/EarseController.h"

#include <cstdio>

#include "core/game_object.h"
#include "core/reflection.h"
#include "ui/input.h"

BD_REGISTER_COMPONENT(EarseController) {
    r.Field("progressBar", &EarseController::progressBar);
    r.Field("progressText", &EarseController::progressText);
    r.Method("OnClickReset", &EarseController::OnClickReset);
}

std::string EarseController::ProgressLabel(float progress) {
    char number[32];
    // Trailing zeros are dropped: 0.125 gives "Progress:12.5%".
    std::snprintf(number, sizeof number, "%.7g", double(progress * 100));
    return std::string("Progress:") + number + "%";
}

void EarseController::Start() {
    painter_ = GetComponent<RenderTexturePainter>();
    checker_ = GetComponent<PaintCompleteChecker>();
}

void EarseController::Update() {
    RenderTexturePainter* painter = painter_.get();
    PaintCompleteChecker* checker = checker_.get();
    if (!painter || !checker) return;
    if (Input::GetMouseButton(0)) {
        const Vector3 pointer = Input::mousePosition();
        painter->Drawing(pointer, nullptr, true);
        checker->Drawing(pointer, nullptr);
        ShowProgress(checker->Progress());
    } else if (Input::GetMouseButtonUp(0)) {
        painter->EndDraw();
        checker->EndDraw();
    }
}

void EarseController::OnClickReset() {
    if (RenderTexturePainter* painter = painter_.get()) {
        // ShowScribbleComplete copies the source picture in only outside erase mode; in erase mode
        // it would clear the canvas instead. Erasing is switched back on afterwards for the next
        // scratch.
        painter->SetIsErase(false);
        painter->ShowScribbleComplete();
        if (PaintCompleteChecker* checker = checker_.get()) checker->Reset();
        painter->SetIsErase(true);
    }
    ShowProgress(0);
}

void EarseController::ShowProgress(float progress) {
    // Only the width changes: progress 0.4 gives 120.
    if (RectTransform* bar = progressBar.get()) bar->sizeDelta = {progress * 300, bar->sizeDelta.y};
    if (Text* text = progressText.get()) text->text = ProgressLabel(progress);
}
