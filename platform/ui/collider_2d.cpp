/*
 * Picks the collider that a tap lands on by testing each one found and keeping the hit with the
 * greatest sorting key. Screen points are first turned into world points by the main camera.
 */
#include "ui/collider_2d.h"

#include <utility>

#include "core/game_object.h"
#include "render/camera.h"
#include "render/sorting_layer.h"
#include "render/sprite_renderer.h"

namespace {
// Pairs compare the layer first, so (1, -5) beats (0, 100).
std::pair<int, int> SortingKey(const GameObject* go) {
    if (const SpriteRenderer* sr = go->GetComponent<SpriteRenderer>())
        return {SortingLayer::GetLayerValueFromName(sr->sortingLayerName), sr->sortingOrder};
    return {SortingLayer::GetLayerValueFromName(SortingLayer::kDefault), 0};
}
}  // namespace

Collider2D* Collider2D::TopmostAt(Vector2 worldPoint) {
    Collider2D* best = nullptr;
    std::pair<int, int> bestKey;
    for (Collider2D* c : FindObjectsOfType<Collider2D>()) {
        if (!c->OverlapPoint(worldPoint)) continue;
        const auto key = SortingKey(c->gameObject());
        // With >= a later collider replaces an equal one. `best` is checked first because bestKey
        // starts at (0, 0), which would turn away a first hit with a negative key.
        if (!best || key >= bestKey) {
            best = c;
            bestKey = key;
        }
    }
    return best;
}

Collider2D* Collider2D::TopmostAtScreen(Vector2 screenPoint) {
    const Camera* cam = Camera::main();
    if (!cam) return nullptr;
    const Vector3 world = cam->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    return TopmostAt({world.x, world.y});
}
