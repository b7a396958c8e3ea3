// Tweens of UI components (alpha, colour, fill amount) and the adapters that let prepared tweens
// ("Fade", "Color", "FillAmount") animate them.
#include <optional>

#include "core/game_object.h"
#include "tween/tween.h"
#include "tween/tween_targets.h"
#include "ui/canvas_group.h"
#include "ui/image.h"

namespace {
// The lambda runs during static initialisation, so the adapters are registered as a side effect of
// setting a constant that nothing here reads.
[[maybe_unused]] const bool kAdaptersRegistered = [] {
    TweenTargets::Register("Fade", [](GameObject* go, float end, float duration) -> std::optional<Tweener> {
        // The first component found wins: a node with both a Graphic and a CanvasGroup fades its
        // graphic's alpha, and the group keeps its own.
        if (auto* graphic = go->GetComponent<Graphic>()) return graphic->DOFade(end, duration);
        if (auto* group = go->GetComponent<CanvasGroup>()) return group->DOFade(end, duration);
        return std::nullopt;
    });
    TweenTargets::Register("Color", [](GameObject* go, Color end, float duration) -> std::optional<Tweener> {
        if (auto* graphic = go->GetComponent<Graphic>()) return graphic->DOColor(end, duration);
        // An empty result means the node has no component this adapter can animate.
        return std::nullopt;
    });
    TweenTargets::Register("FillAmount",
                           [](GameObject* go, float end, float duration) -> std::optional<Tweener> {
                               if (auto* image = go->GetComponent<Image>())
                                   return image->DOFillAmount(end, duration);
                               return std::nullopt;
                           });
    return true;
}();
}  // namespace

Tweener Graphic::DOFade(float endAlpha, float duration) {
    // Writes the alpha channel alone, so a change to red, green or blue made while the fade runs
    // survives. DOColor writes the whole colour, alpha included.
    return Tween::To(
        this, [this] { return color.a; }, [this](float a) { color.a = a; }, endAlpha, duration);
}

Tweener Graphic::DOColor(Color endColor, float duration) {
    return Tween::To(
        this, [this] { return color; }, [this](Color c) { color = c; }, endColor, duration);
}

Tweener Image::DOFillAmount(float endFill, float duration) {
    // The cast makes the getter return a plain float, like the setter's argument, whatever type
    // the field has.
    return Tween::To(
        this, [this] { return static_cast<float>(fillAmount); }, [this](float f) { fillAmount = f; }, endFill,
        duration);
}

Tweener CanvasGroup::DOFade(float endAlpha, float duration) {
    return Tween::To(
        this, [this] { return static_cast<float>(alpha); }, [this](float a) { alpha = a; }, endAlpha,
        duration);
}
