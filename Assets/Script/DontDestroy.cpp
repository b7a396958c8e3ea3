#include "Script/DontDestroy.h"

#include "core/game_object.h"
#include "core/reflection.h"

BD_REGISTER_COMPONENT(DontDestroy) {}

void DontDestroy::Start() {
    DontDestroyOnLoad(gameObject());
}
