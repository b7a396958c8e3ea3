#include "render/sprite_renderer.h"

#include "core/reflection.h"
#include "resources/resources.h"

BD_REGISTER_COMPONENT(SpriteRenderer) {
    r.Field("sprite", &SpriteRenderer::sprite);
    r.Field("color", &SpriteRenderer::color);
    r.Field("flipX", &SpriteRenderer::flipX);
    r.Field("flipY", &SpriteRenderer::flipY);
    r.Field("sortingLayerName", &SpriteRenderer::sortingLayerName);
    r.Field("sortingOrder", &SpriteRenderer::sortingOrder);
}
