// The UI's coloured components as the animator's colour and alpha tracks reach them: a graphic's colour
// (images, texts), and a canvas group's alpha for nodes without a graphic.
#include "core/game_object.h"
#include "render/animated_color.h"
#include "ui/canvas_group.h"
#include "ui/graphic.h"

namespace {
[[maybe_unused]] const bool kAnimationRegistered = [] {
    AnimatedColor::RegisterColor([](GameObject* go) -> Color* {
        auto* graphic = go->GetComponent<Graphic>();
        return graphic ? &graphic->color : nullptr;
    });
    AnimatedColor::RegisterAlpha([](GameObject* go, float alpha) {
        auto* group = go->GetComponent<CanvasGroup>();
        if (!group) return false;
        group->alpha = alpha;
        return true;
    });
    return true;
}();
}  // namespace
