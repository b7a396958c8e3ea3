/*
 * Registers the two fit modes as scene fields, stored by name.
 */
#include "ui/content_size_fitter.h"

#include "core/reflection.h"

BD_REGISTER_COMPONENT(ContentSizeFitter) {
    r.Field("horizontalFit", &ContentSizeFitter::horizontalFit);
    r.Field("verticalFit", &ContentSizeFitter::verticalFit);
}
