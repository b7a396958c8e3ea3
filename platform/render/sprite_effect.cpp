/*
 * Registers the effect's kind and intensity for reflection under their names.
 */
#include "render/sprite_effect.h"

#include "core/reflection.h"

BD_REGISTER_COMPONENT(SpriteEffect) {
    r.Field("kind", &SpriteEffect::kind);
    r.Field("intensity", &SpriteEffect::intensity);
}
