/*
 * Keeps its own object first, then finds the music source by name and plays it, so the object is
 * kept even when no source is found.
 */
#include "Script/Utility/BgSoundScript.h"

#include "audio/audio_source.h"
#include "core/game_object.h"
#include "core/log.h"
#include "core/reflection.h"

BD_REGISTER_COMPONENT(BgSoundScript) {}

void BgSoundScript::Start() {
    DontDestroyOnLoad(gameObject());
    GameObject* player = GameObject::Find("s_bg");
    AudioSource* music = player ? player->GetComponent<AudioSource>() : nullptr;
    if (!music) {
        Debug::LogWarning("BgSoundScript: no active scene object \"s_bg\" with an audio source");
        return;
    }
    // Music that is still sounding is left to run on without a second Play.
    if (!music->isPlaying()) music->Play();
}
