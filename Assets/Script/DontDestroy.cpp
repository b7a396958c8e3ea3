/*
 * Awake looks for a kept namesake among the roots of the kept scene, and Start moves the survivor
 * there, so the check depends on Awake running first.
 */
#include "Script/DontDestroy.h"

#include "core/engine.h"
#include "core/game_object.h"
#include "core/reflection.h"

BD_REGISTER_COMPONENT(DontDestroy) {}

void DontDestroy::Awake() {
    // A kept namesake that is already marked for destruction does not count, so the newcomer can
    // take its place.
    for (GameObject* kept : Engine::Instance().dontDestroyScene()->roots) {
        if (kept != gameObject() && kept->name() == gameObject()->name() &&
            kept->GetComponent<DontDestroy>() && !kept->destroyRequested()) {
            Destroy(gameObject());
            return;
        }
    }
}

void DontDestroy::Start() {
    DontDestroyOnLoad(gameObject());  // a duplicate's Start never runs: its object is going
}
