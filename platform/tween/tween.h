#pragma once
// Tweens of any property: a getter, a setter, an end value and a duration.
//
// Frame rules: tweens advance in step 7 of the frame by Time::deltaTime. A tween created before that step
// (Update, routines, Start, ...) makes its first advance in the same frame; one created by a tween
// callback during step 7 makes its first advance in the next frame. The start value is read at the first
// advance after the delay. At the end the setter receives exactly the end value. A tween on a target
// ends silently (no callbacks, no more writes) once the target is destroyed. Tweens on one property run
// side by side; they advance in the order they were created, so the newest one writes last.
//
//   Tween::To(this, [this] { return ourScore; }, [this](int v) { ourScore = v; }, ourScore + points, 0.5f)
//       .OnUpdate([this] { ShowScore(); });
#include <concepts>
#include <functional>
#include <string_view>
#include <type_traits>

#include "core/math.h"
#include "core/ref.h"
#include "tween/ease.h"
#include "tween/tweener.h"

// Value types a tween can animate. Integer tweens round the eased value to the nearest integer.
template <class T>
concept TweenValueType =
    std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, Vector3> || std::same_as<T, Color>;

namespace Tween {
namespace detail {
Tweener Make(const Lifetime* target, std::function<float()> get, std::function<void(float)> set, float end,
             float duration);
Tweener Make(const Lifetime* target, std::function<int()> get, std::function<void(int)> set, int end,
             float duration);
Tweener Make(const Lifetime* target, std::function<Vector3()> get, std::function<void(Vector3)> set,
             Vector3 end, float duration);
Tweener Make(const Lifetime* target, std::function<Color()> get, std::function<void(Color)> set, Color end,
             float duration);
template <class Get>
using ValueOf = std::remove_cvref_t<std::invoke_result_t<Get&>>;
}  // namespace detail

// A tween on `target` (a GameObject or Component, or null): killed silently when the target dies. The
// value type is the getter's return type (float, int, Vector3 or Color); `end` is converted to it.
template <class Get, class Set, class T = detail::ValueOf<Get>>
requires TweenValueType<T> && std::invocable<Set&, T> Tweener To(const Lifetime* target, Get get, Set set,
                                                                 std::type_identity_t<T> end,
                                                                 float duration) {
    return detail::Make(target, std::function<T()>(std::move(get)), std::function<void(T)>(std::move(set)),
                        end, duration);
}

// A tween with no target: it lives until it ends or is killed.
template <class Get, class Set, class T = detail::ValueOf<Get>>
requires TweenValueType<T> && std::invocable<Set&, T> Tweener To(Get get, Set set,
                                                                 std::type_identity_t<T> end,
                                                                 float duration) {
    return To(nullptr, std::move(get), std::move(set), end, duration);
}
}  // namespace Tween

namespace DOTween {
// Kills every tween on `target` (completing them first when `complete`); returns how many.
int Kill(const Lifetime* target, bool complete = false);
// Kills every tween whose id (Tweener::SetId) is `id`; returns how many.
int Kill(std::string_view id, bool complete = false);
int KillAll(bool complete = false);
// Plays every prepared tween (DOTweenAnimation) with this id on the active objects of the loaded scenes,
// restarting those already playing; returns how many were started.
int Play(std::string_view id);
// Tweens that exist (waiting for their delay or playing).
int ActiveCount();
}  // namespace DOTween
