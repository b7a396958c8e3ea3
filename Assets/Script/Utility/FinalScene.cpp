/*
 * Plays a sound and then copies the mask object. The two lookups are independent and made on each
 * call, so a missing sound does not stop the mask, while a missing mask ends the call after the
 * sound has started.
 */
#include "Script/Utility/FinalScene.h"

#include "audio/audio_source.h"
#include "core/instantiate.h"
#include "core/log.h"
#include "core/reflection.h"

BD_REGISTER_COMPONENT(FinalScene) {
    r.Method("AddMask", &FinalScene::AddMask);
}

void FinalScene::AddMask(float x, float y) {
    Debug::Log("Rect Start");
    GameObject* sound = GameObject::Find("eatingsound");
    if (auto* source = sound ? sound->GetComponent<AudioSource>() : nullptr) source->Play();
    GameObject* mask = GameObject::Find("DepthMask");
    if (!mask) {
        Debug::LogWarning("FinalScene: there is no \"DepthMask\" to copy");
        return;
    }
    Instantiate(mask, Vector3(x, y, 0), 0.0f);
}
