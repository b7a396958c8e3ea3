/*
 * Turns typed getters and setters into the untyped form the tween manager works with. Each typed
 * overload goes through one template, which wraps the two functions so that they exchange
 * TweenValue, then hands the spec to the manager and returns its handle. The kill functions differ
 * only in the test they pass to the manager's shared kill loop, and they hold no state of their
 * own.
 */
#include "tween/tween.h"

#include <cmath>

#include "tween/tween_manager.h"

namespace {
// Left without a general body, so a new value type needs its own specialization here as well as a
// TweenValue::Of that accepts it.
template <class T>
T As(const TweenValue& v);
template <>
float As<float>(const TweenValue& v) {
    return static_cast<float>(v.c[0]);
}
// Nearest integer; the final write gets the end value itself, which is whole.
template <>
int As<int>(const TweenValue& v) {
    return static_cast<int>(std::lround(v.c[0]));
}
template <>
Vector3 As<Vector3>(const TweenValue& v) {
    return v.vector3();
}
template <>
Color As<Color>(const TweenValue& v) {
    return v.color();
}

template <class T>
Tweener MakeTween(const Lifetime* target, std::function<T()> get, std::function<void(T)> set, T end,
                  float duration) {
    TweenSpec shape;
    shape.target = target;
    shape.read = [get = std::move(get)](TweenValue& v) { v = TweenValue::Of(get()); };
    shape.write = [set = std::move(set)](const TweenValue& v) { set(As<T>(v)); };
    shape.end = TweenValue::Of(end);
    shape.duration = duration;
    return TweenManager::Instance().Create(std::move(shape));
}
}  // namespace

namespace Tween::detail {
Tweener Make(const Lifetime* target, std::function<float()> get, std::function<void(float)> set, float end,
             float duration) {
    return MakeTween(target, std::move(get), std::move(set), end, duration);
}
Tweener Make(const Lifetime* target, std::function<int()> get, std::function<void(int)> set, int end,
             float duration) {
    return MakeTween(target, std::move(get), std::move(set), end, duration);
}
Tweener Make(const Lifetime* target, std::function<Vector3()> get, std::function<void(Vector3)> set,
             Vector3 end, float duration) {
    return MakeTween(target, std::move(get), std::move(set), end, duration);
}
Tweener Make(const Lifetime* target, std::function<Color()> get, std::function<void(Color)> set, Color end,
             float duration) {
    return MakeTween(target, std::move(get), std::move(set), end, duration);
}
}  // namespace Tween::detail

namespace DOTween {
int Kill(const Lifetime* target, bool complete) {
    // Tweens made without a target store null, so without this check a null argument would match
    // and kill all of them.
    if (!target) return 0;
    return TweenManager::Instance().KillWhere(
        [target](const Lifetime* t, const std::string&) { return t == target; }, complete);
}

int Kill(std::string_view id, bool complete) {
    return TweenManager::Instance().KillWhere(
        [id](const Lifetime*, const std::string& own) { return own == id; }, complete);
}

// With `complete`, tweens that loop for ever are counted and killed without a jump to an end, and
// tweens started by completion callbacks survive.
int KillAll(bool complete) {
    return TweenManager::Instance().KillWhere([](const Lifetime*, const std::string&) { return true; },
                                              complete);
}

int ActiveCount() {
    return TweenManager::Instance().activeCount();
}
}  // namespace DOTween
