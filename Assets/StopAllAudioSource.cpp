/*
 * Flips the main menu's music flag and carries the new state to what depends on it: the stored
 * setting, the button's sprite, the effects switch and the music player.
 */
#include "StopAllAudioSource.h"

#include "MainMenu.h"
#include "Scripts/BGSoundScript.h"
#include "Scripts/PrefsKeys.h"
#include "Scripts/SoundManager.h"
#include "core/log.h"
#include "core/reflection.h"
#include "resources/resources.h"
#include "ui/image.h"

BD_REGISTER_COMPONENT(StopAllAudioSource) {
    r.Field("volBtn", &StopAllAudioSource::volBtn);
    r.Method("StopAllAudio", &StopAllAudioSource::StopAllAudio);
}

void StopAllAudioSource::Start() {
    Instance = this;
}

void StopAllAudioSource::OnDestroy() {
    // A newer button may have taken the pointer already; clearing it then would lose the live one.
    if (Instance == this) Instance = nullptr;
}

void StopAllAudioSource::StopAllAudio() {
    MainMenu* menu = MainMenu::instance;
    if (!menu) {
        Debug::LogWarning("StopAllAudioSource: no main menu is loaded; the music button does nothing");
        return;
    }
    // The state before the tap; the steps below apply its opposite. If music was on, 1 is stored,
    // the MusicOff sprite is shown, effects are silenced and the music stops.
    const bool musicOn = menu->isTrue;
    Debug::Log(musicOn ? "True" : "False");
    menu->isTrue = !musicOn;
    PrefsKeys::Volume.Set(musicOn ? 1 : 0);
    Transform* state = volBtn ? volBtn->transform()->GetChild(0) : nullptr;
    if (Image* image = state ? state->gameObject()->GetComponent<Image>() : nullptr)
        image->sprite = Resources::LoadSprite(musicOn ? "MainMenu/MusicOff" : "MainMenu/MusicOn");
    SoundManager::Instance()->CanPlaySound = !musicOn;
    if (musicOn)
        BGSoundScript::instance()->StopMusic();
    else
        BGSoundScript::instance()->LoadingSound();
}
