/*
 * Works out a graphic's drawn alpha and whether it can be hit; colour alpha 0.5 under a group
 * alpha of 0.5 gives 0.25.
 */
#include "ui/graphic.h"

#include "core/game_object.h"
#include "ui/canvas_group.h"
#include "ui/rect_transform.h"

RectTransform* Graphic::rectTransform() const {
    return RectTransform::Of(gameObject());
}

float Graphic::EffectiveAlpha() const {
    return color.a * CanvasGroup::EffectiveAlpha(gameObject());
}

bool Graphic::IsRaycastable() const {
    return raycastTarget && isActiveAndEnabled();
}
