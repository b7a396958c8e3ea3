/*
 * Walks the scene trees depth first and turns sprites and live particles into draw items placed on
 * the output. Collect builds one Pass, the target list plus the camera's world map, and hands it
 * down by reference through Walk to AddSprite and AddParticles. Each node's world transform is
 * worked out from its parent's on the way down. A sprite or particle reaches the list only after
 * its tint, its placement and its overlap with clip 0 have been tested, in that order.
 */
#include "render/world_drawing.h"

#include <cmath>

#include "core/component_cast.h"
#include "core/engine.h"
#include "core/game_object.h"
#include "core/time.h"
#include "render/camera.h"
#include "render/particle_system.h"
#include "render/quad_placement.h"
#include "render/sorting_layer.h"
#include "render/sprite_effect.h"
#include "render/sprite_renderer.h"

namespace {
struct Pass {
    DrawList* list;
    OutputMap map;
};

// The light of a sprite effect: bright flashes a few times a second, each node at its own phase.
float EffectAlpha(const SpriteEffect& effect) {
    const double t =
        Time::timeAsDouble * 7.0 + static_cast<double>(reinterpret_cast<uintptr_t>(&effect) % 97);
    // The product of the two sines stays within -1 and 1, so flicker stays within 0 and 1: a
    // product of 0 gives 0.5, one of -1 gives 0.
    const float flicker = static_cast<float>(0.5 + 0.5 * std::sin(t) * std::sin(t * 2.3));
    return Mathf::Clamp01(effect.intensity) * flicker;
}

// The sprite of a node whose LocalToWorld is `toWorld`.
void AddSprite(Pass& pass, GameObject* go, const Transform::Affine& toWorld, const SpriteRenderer& sr) {
    const Sprite* sprite = sr.sprite;
    DrawItem item;
    item.tint = Tint::Of(sr.color);
    if (item.tint.a == 0) return;
    const PixelRect r = sprite->rect();
    const float ppu = sprite->pixelsPerUnit();
    const Vector2 size{static_cast<float>(r.width) / ppu, static_cast<float>(r.height) / ppu};
    // Puts the pivot at the node's origin: a sprite 200 pixels wide at 100 pixels per unit is 2
    // units wide, and pivot x 0.5 makes min.x -1.
    const Vector2 min{-sprite->pivot().x * size.x, -sprite->pivot().y * size.y};
    item.texture = &sprite->sharedTexture();
    item.source = r;
    if (!PlaceQuad(pass.map, toWorld, min, size, sr.flipX, sr.flipY, item)) return;
    if (!QuadBounds(item).Overlaps(pass.list->clip(0))) return;
    const int layer = SortingLayer::GetLayerValueFromName(sr.sortingLayerName);
    pass.list->AddWorld(item, layer, sr.sortingOrder);
    for (const auto& c : go->components()) {
        const auto* effect = ComponentAs<SpriteEffect>(c.get());
        if (!effect || !effect->enabled()) continue;
        // The copy keeps the sprite's placement, so the light covers the same quad; a sprite
        // rejected above gets no light either.
        DrawItem light = item;
        light.additive = true;
        light.tint = Tint::Of(Color::white(), EffectAlpha(*effect));
        pass.list->AddWorld(light, layer, sr.sortingOrder);
    }
}
void AddParticles(Pass& pass, const ParticleSystem& ps) {
    const std::vector<Particle>& particles = ps.liveParticles();
    const Sprite* sprite = particles.empty() ? nullptr : ps.particleSprite();
    if (!sprite) return;
    const PixelRect r = sprite->rect();
    if (r.width <= 0 || r.height <= 0) return;
    const float aspect = static_cast<float>(r.height) / static_cast<float>(r.width);
    const Vector2 pivot = sprite->pivot();
    const int layer = SortingLayer::GetLayerValueFromName(ps.sortingLayerName);
    DrawItem item;
    item.texture = &sprite->sharedTexture();
    item.source = r;
    for (const Particle& p : particles) {
        item.tint = Tint::Of(p.color);
        if (item.tint.a == 0) continue;
        const float rad = p.rotation * Mathf::Deg2Rad, c = std::cos(rad), s = std::sin(rad);
        // Particle positions go in as world coordinates; the transform of the system's node plays
        // no part.
        const Transform::Affine affine{c, s, -s, c, p.position.x, p.position.y};
        // p.size is the width and the height follows the picture: size 2 with a 64 by 32 rect
        // gives 2 by 1.
        const Vector2 size{p.size, p.size * aspect};
        if (!PlaceQuad(pass.map, affine, {-pivot.x * size.x, -pivot.y * size.y}, size, false, false, item))
            continue;
        if (!QuadBounds(item).Overlaps(pass.list->clip(0))) continue;
        pass.list->AddWorld(item, layer, ps.sortingOrder);
    }
}
// The active nodes below `go` in hierarchy order; `parentToWorld` is the LocalToWorld of its parent
// (null at a root).
void Walk(Pass& pass, GameObject* go, const Transform::Affine* parentToWorld) {
    // An inactive node hides its whole subtree, since its children are not visited.
    if (!go->activeSelf()) return;
    const Transform* t = go->transform();
    const Transform::Affine toWorld =
        parentToWorld ? t->LocalToWorldWithin(*parentToWorld) : t->LocalToWorld();
    for (const auto& c : go->components()) {
        if (const auto* sr = ComponentAs<SpriteRenderer>(c.get())) {
            if (sr->enabled() && sr->sprite) AddSprite(pass, go, toWorld, *sr);
        } else if (const auto* ps = ComponentAs<ParticleSystem>(c.get())) {
            if (ps->enabled()) AddParticles(pass, *ps);
        }
    }
    for (Transform* child : t->children()) Walk(pass, child->gameObject(), &toWorld);
}
}  // namespace

void WorldDrawing::Collect(DrawList& list, const Camera* camera) {
    if (!camera) return;
    const Vector3 eye = camera->transform()->position();
    // The map takes the camera's x, y and orthographicSize; its z and rotation are not used.
    Pass pass{&list, list.view().WorldMap({eye.x, eye.y}, camera->orthographicSize)};
    Engine& engine = Engine::Instance();
    const SceneData* scenes[] = {engine.activeScene(), engine.dontDestroyScene()};
    for (const SceneData* scene : scenes)
        if (scene)
            for (GameObject* root : scene->roots) Walk(pass, root, nullptr);
}

Color WorldDrawing::Background(const Camera* camera) {
    if (!camera) return Color::black();
    Color c = camera->backgroundColor;
    c.a = 1;
    return c;
}
