/*
 * Registers the serialised fields of Text by name; the inherited color and raycastTarget are given
 * their types explicitly.
 */
#include "ui/text.h"

#include "core/reflection.h"

BD_REGISTER_COMPONENT(Text) {
    r.Field("text", &Text::text);
    r.Field("fontSize", &Text::fontSize);
    r.Field<Color>("color", &Text::color);
    r.Field("alignment", &Text::alignment);
    r.Field("resizeTextForBestFit", &Text::resizeTextForBestFit);
    r.Field("resizeTextMinSize", &Text::resizeTextMinSize);
    r.Field<bool>("raycastTarget", &Text::raycastTarget);
}
