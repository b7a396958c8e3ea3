/*
 * Adds 5 to the node's current local z angle in Start, so 30 degrees becomes 35.
 */
#include "Script/Utility/Rotation.h"

#include "core/reflection.h"
#include "core/transform.h"

BD_REGISTER_COMPONENT(Rotation) {}

void Rotation::Start() {
    transform()->SetLocalRotationZ(transform()->localRotationZ() + 5.0f);
}
