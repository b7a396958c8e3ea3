#include "render/animator.h"

#include "core/reflection.h"

BD_REGISTER_COMPONENT(Animator) {
    r.Field("controller", &Animator::controller);
}
