/*
 * Registers the scene fields of an image, both its own and those inherited from Graphic.
 */
#include "ui/image.h"

#include "core/reflection.h"
#include "resources/resources.h"

BD_REGISTER_COMPONENT(Image) {
    r.Field("sprite", &Image::sprite);
    // `&Image::color` is typed as a pointer to a member of Graphic, which declares it, so the
    // value type is spelled out.
    r.Field<Color>("color", &Image::color);
    r.Field<bool>("raycastTarget", &Image::raycastTarget);
    r.Field("type", &Image::type);
    r.Field("fillMethod", &Image::fillMethod);
    r.Field("fillOrigin", &Image::fillOrigin);
    r.Field("fillClockwise", &Image::fillClockwise);
    r.Field("fillAmount", &Image::fillAmount);
    r.Field("preserveAspect", &Image::preserveAspect);
}
