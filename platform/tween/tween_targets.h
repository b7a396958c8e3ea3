#pragma once
// The adapter table of prepared tweens: animation kinds that need components of later engine folders
// ("Fade" and "FillAmount" with a float end value, "Color" with a colour end value) are filled in by those
// folders, so the tween system does not depend on them.
//
//   TweenTargets::Register("Fade", [](GameObject* go, float end, float duration) -> std::optional<Tweener> {
//       if (auto* image = go->GetComponent<Image>()) return image->DOFade(end, duration);
//       return std::nullopt;  // not this adapter's component: the next adapter is asked
//   });
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/math.h"
#include "tween/tweener.h"

class GameObject;

namespace TweenTargets {
using FloatAdapter = std::function<std::optional<Tweener>(GameObject* target, float end, float duration)>;
using ColorAdapter = std::function<std::optional<Tweener>(GameObject* target, Color end, float duration)>;

// Adds an adapter for a kind; several folders may register the same kind, and they are asked in the
// order they registered until one returns a tween.
void Register(std::string kind, FloatAdapter adapter);
void Register(std::string kind, ColorAdapter adapter);

// A tween of the kind on `target` from the first adapter that can animate it; nothing when no adapter
// of the kind exists or none has a matching component on the target.
std::optional<Tweener> Start(std::string_view kind, GameObject* target, float end, float duration);
std::optional<Tweener> Start(std::string_view kind, GameObject* target, Color end, float duration);
}  // namespace TweenTargets
