/*
 * Registers the renderer's fields for reflection and animates its tint. DOFade and DOColor build
 * tweens that read and write color through lambdas, and a static initializer registers adapters
 * that lead prepared tweens to these two methods.
 */
#include "render/sprite_renderer.h"

#include <optional>

#include "core/reflection.h"
#include "resources/resources.h"
#include "tween/tween.h"
#include "tween/tween_targets.h"

BD_REGISTER_COMPONENT(SpriteRenderer) {
    r.Field("sprite", &SpriteRenderer::sprite);
    r.Field("color", &SpriteRenderer::color);
    r.Field("flipX", &SpriteRenderer::flipX);
    r.Field("flipY", &SpriteRenderer::flipY);
    r.Field("sortingLayerName", &SpriteRenderer::sortingLayerName);
    r.Field("sortingOrder", &SpriteRenderer::sortingOrder);
}

// Writes alpha alone, so the other channels can change while it runs; a DOColor running at the
// same time writes alpha too. The lambdas hold a bare this, so the tween must not outlive the
// renderer.
Tweener SpriteRenderer::DOFade(float endAlpha, float duration) {
    return Tween::To(
        this, [this] { return color.a; }, [this](float a) { color.a = a; }, endAlpha, duration);
}

Tweener SpriteRenderer::DOColor(Color end, float duration) {
    return Tween::To(
        this, [this] { return color; }, [this](Color c) { color = c; }, end, duration);
}

namespace {
// Prepared tweens ("Fade", "Color") on a node with a sprite renderer.
[[maybe_unused]] const bool kTweenAdaptersRegistered = [] {
    // Runs during static initialization; the constant exists only to make that happen.
    TweenTargets::Register("Fade", TweenTargets::FloatAdapter([](GameObject* go, float end,
                                                                 float duration) -> std::optional<Tweener> {
                               if (auto* sr = go->GetComponent<SpriteRenderer>())
                                   return sr->DOFade(end, duration);
                               // An empty result means that the node has no sprite renderer to
                               // animate.
                               return std::nullopt;
                           }));
    TweenTargets::Register("Color", TweenTargets::ColorAdapter([](GameObject* go, Color end,
                                                                  float duration) -> std::optional<Tweener> {
                               if (auto* sr = go->GetComponent<SpriteRenderer>())
                                   return sr->DOColor(end, duration);
                               return std::nullopt;
                           }));
    return true;
}();
}  // namespace
