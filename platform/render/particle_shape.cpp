#include "render/particle_shape.h"

#include <algorithm>
#include <cstdint>

#include "core/random.h"
#include "core/transform.h"

namespace {
// Whether the pixel at fractions (u, v) of the sprite's rect, v counted from the bottom, is opaque.
bool OpaqueAt(const Sprite& sprite, const AlphaMask& mask, float u, float v) {
    const PixelRect rect = sprite.rect();
    const int column =
        rect.x + std::clamp(static_cast<int>(u * static_cast<float>(rect.width)), 0, rect.width - 1);
    const int row = rect.y + rect.height - 1 -
                    std::clamp(static_cast<int>(v * static_cast<float>(rect.height)), 0, rect.height - 1);
    return mask.At(column, row);
}

// The texture whose alpha decides where particles may start, or null when any point will do.
Texture* AlphaSource(const Sprite& sprite) {
    Texture* texture = sprite.texture();
    const bool usable = texture && !texture->opaque() && sprite.rect().width > 0 && sprite.rect().height > 0;
    return usable ? texture : nullptr;
}
}  // namespace

void ParticleShape::Prefetch(const SpriteRenderer& renderer) {
    if (!renderer.sprite) return;
    if (Texture* texture = AlphaSource(*renderer.sprite)) texture->PrefetchOpaqueMask();
}

std::optional<Vector3> ParticleShape::RandomPoint(const SpriteRenderer& renderer) {
    const Sprite* sprite = renderer.sprite;
    if (!sprite) return std::nullopt;
    const Bounds bounds = sprite->bounds();
    const Vector3 low = bounds.min();
    Texture* texture = AlphaSource(*sprite);
    const AlphaMask* mask = texture ? &texture->opaqueMask() : nullptr;
    float u = 0, v = 0;
    for (int i = 0; i < kTries; ++i) {
        u = Random::value();
        v = Random::value();
        if (!mask || OpaqueAt(*sprite, *mask, u, v)) break;
    }
    const Vector3 local{low.x + u * bounds.size.x, low.y + v * bounds.size.y, 0};
    return renderer.transform()->TransformPoint(
        {renderer.flipX ? -local.x : local.x, renderer.flipY ? -local.y : local.y, 0});
}
