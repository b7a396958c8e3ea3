/*
 * Runs the logo intro as a timed coroutine and plays the star burst on request. The intro waits
 * about 0.45 seconds in all, switching the bolts off and setting the key on the way, then changes
 * scene.
 */
#include "Script/Utility/ParticlesScript.h"

#include "Scripts/PrefsKeys.h"
#include "core/log.h"
#include "core/reflection.h"
#include "core/scene_manager.h"
#include "render/particle_system.h"
#include "render/sprite_effect.h"

BD_REGISTER_COMPONENT(ParticlesScript) {
    r.Field("VsScene_Object", &ParticlesScript::VsScene_Object);
    r.Method("LogoAnimation", &ParticlesScript::LogoAnimation);
    r.Method("VS_fun", &ParticlesScript::VS_fun);
    r.Method("Particle_VsLine", &ParticlesScript::Particle_VsLine);
    r.Method("AudioVs", &ParticlesScript::AudioVs);
    r.Method("vsSound", &ParticlesScript::vsSound);
}

Routine ParticlesScript::LogoAnimation() {
    co_await WaitForSeconds(0.2f);
    co_await WaitForSeconds(0.2f);
    for (int bolt : {5, 6}) {
        // A missing object or child gives null and is skipped: with six children, index 5 is
        // handled and index 6 is passed over.
        Transform* child = VsScene_Object && bolt < VsScene_Object->transform()->childCount()
                               ? VsScene_Object->transform()->GetChild(bolt)
                               : nullptr;
        if (auto* effect = child ? child->gameObject()->GetComponent<SpriteEffect>() : nullptr)
            effect->SetEnabled(false);
    }
    // Set before the scene change, so the value is already there when the next scene starts.
    PrefsKeys::KEY2.Set(1);
    co_await WaitForSeconds(0.05f);
    SceneManager::LoadScene("Loading");
}

void ParticlesScript::VS_fun() {
    Debug::Log("here");
    GameObject* stars = GameObject::Find("StarParticles");
    if (auto* particles = stars ? stars->GetComponent<ParticleSystem>() : nullptr) particles->Play();
}
