/*
 * Keeps one adapter list per end-value type and starts a tween by asking the matching adapters in
 * turn. The overloads differ only in which list they use, so a kind registered with a float
 * adapter is not found by a Color start.
 */
#include "tween/tween_targets.h"

#include <utility>
#include <vector>

namespace {
template <class Adapter>
std::vector<std::pair<std::string, Adapter>>& Table() {
    // Built on first use, so an adapter can be registered from another library's static
    // initialiser whichever of them runs first.
    static std::vector<std::pair<std::string, Adapter>> table;  // filled from other libraries' initialisers
    return table;
}

template <class Adapter, class End>
std::optional<Tweener> StartFrom(std::string_view kind, GameObject* target, End end, float duration) {
    // Adapters run only with a non-null target, so they can call into it without a check.
    if (!target) return std::nullopt;
    for (const auto& [name, adapter] : Table<Adapter>())
        if (name == kind)
            if (std::optional<Tweener> tween = adapter(target, end, duration)) return tween;
    return std::nullopt;
}
}  // namespace

namespace TweenTargets {
void Register(std::string kind, FloatAdapter adapter) {
    Table<FloatAdapter>().emplace_back(std::move(kind), std::move(adapter));
}
void Register(std::string kind, ColorAdapter adapter) {
    Table<ColorAdapter>().emplace_back(std::move(kind), std::move(adapter));
}

std::optional<Tweener> Start(std::string_view kind, GameObject* target, float end, float duration) {
    return StartFrom<FloatAdapter>(kind, target, end, duration);
}
std::optional<Tweener> Start(std::string_view kind, GameObject* target, Color end, float duration) {
    return StartFrom<ColorAdapter>(kind, target, end, duration);
}
}  // namespace TweenTargets
