/*
 * Subtracts the field from the local z angle in Start: 30 with a rotationvalue of 10 becomes 20.
 */
#include "Script/Utility/Rotstion.h"

#include "core/reflection.h"
#include "core/transform.h"

BD_REGISTER_COMPONENT(Rotstion) {
    r.Field("rotationvalue", &Rotstion::rotationvalue);
}

void Rotstion::Start() {
    transform()->SetLocalRotationZ(transform()->localRotationZ() - rotationvalue);
}
