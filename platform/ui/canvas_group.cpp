/*
 * Answers each query by walking from the node up to its scene root and folding every enabled group
 * into one result. Nothing is cached, so a changed group counts from the next query on.
 */
#include "ui/canvas_group.h"

#include "core/game_object.h"
#include "core/reflection.h"

BD_REGISTER_COMPONENT(CanvasGroup) {
    r.Field("alpha", &CanvasGroup::alpha);
    r.Field("interactable", &CanvasGroup::interactable);
    r.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

namespace {
template <class Visit>
void ForEachGroupAbove(const GameObject* go, Visit visit) {
    // A null object gives no steps, so the callers return their starting values: alpha 1, or true.
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>())
            if (g->enabled()) visit(*g);
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* go) {
    float a = 1.0f;
    // Groups of 0.5 and 0.4 on the way up give 0.2, in whichever order they are nested.
    ForEachGroupAbove(go, [&](const CanvasGroup& g) { a *= g.alpha; });
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
    bool allowed = true;
    ForEachGroupAbove(go, [&](const CanvasGroup& g) { allowed = allowed && g.interactable; });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* go) {
    bool allowed = true;
    ForEachGroupAbove(go, [&](const CanvasGroup& g) { allowed = allowed && g.blocksRaycasts; });
    return allowed;
}
