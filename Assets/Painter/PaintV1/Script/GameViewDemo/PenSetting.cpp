/*
 * Makes the two pen flags settable by name from scenes.
 */
#include "Painter/PaintV1/Script/GameViewDemo/PenSetting.h"

#include "core/reflection.h"

BD_REGISTER_COMPONENT(PenSetting) {
    r.Field("isColorful", &PenSetting::isColorful);
    r.Field("isRawImg", &PenSetting::isRawImg);
}
