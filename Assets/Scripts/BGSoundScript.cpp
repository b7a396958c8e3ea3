#include "Scripts/BGSoundScript.h"

#include "Scripts/PrefsKeys.h"
#include "Scripts/SilentStandIn.h"
#include "core/reflection.h"
#include "core/transform.h"

BD_REGISTER_COMPONENT(BGSoundScript) {
    r.Field("BGSound", &BGSoundScript::BGSound);
    r.Field("isPlayingLoading", &BGSoundScript::isPlayingLoading);
    r.Field("isPlayingGameplay", &BGSoundScript::isPlayingGameplay);
    r.Field("isPlayingVsScene", &BGSoundScript::isPlayingVsScene);
    r.Method("LoadingSound", &BGSoundScript::LoadingSound);
    r.Method("GamePlaySound", &BGSoundScript::GamePlaySound);
    r.Method("VSSceneSound", &BGSoundScript::VSSceneSound);
    r.Method("StopMusic", &BGSoundScript::StopMusic);
    r.Method("PlayMusic", &BGSoundScript::PlayMusic);
}

namespace {
// These are child positions under BGSound, so reordering its children changes which music plays.
constexpr int kMenu = 0, kGamePlay = 1, kVersus = 2;
SilentStandIn<BGSoundScript> g_standIn("No BGSoundScript is loaded; there is no music");
}  // namespace

BGSoundScript* BGSoundScript::instance() {
    return g_standIn.Get(instance_);
}

void BGSoundScript::Awake() {
    if (instance_ && instance_.get() != this) {
        // Hidden first, so that its players never start before the destroy takes effect.
        gameObject()->SetActive(false);
        Destroy(gameObject());
        return;
    }
    instance_ = this;
    g_standIn.Loaded();
    // In the sound prefab the switcher sits below the sound manager's root, which is what survives.
    DontDestroyOnLoad(transform()->root()->gameObject());
}

void BGSoundScript::LoadingSound() {
    Switch(kMenu);
}

void BGSoundScript::GamePlaySound() {
    Switch(kGamePlay);
}

void BGSoundScript::VSSceneSound() {
    Switch(kVersus);
}

// Leaves the flags alone, so PlayMusic can resume the same track.
void BGSoundScript::StopMusic() {
    for (int i : {kMenu, kGamePlay, kVersus}) ShowPlayer(i, false);
}

void BGSoundScript::PlayMusic() {
    if (isPlayingLoading) ShowPlayer(kMenu, true);
    if (isPlayingGameplay) ShowPlayer(kGamePlay, true);
    if (isPlayingVsScene) ShowPlayer(kVersus, true);
}

void BGSoundScript::Switch(int track) {
    isPlayingLoading = track == kMenu;
    isPlayingGameplay = track == kGamePlay;
    isPlayingVsScene = track == kVersus;
    // Comes after the flags: with "Music" at 0, Switch(1) still records the play scene, and a
    // later PlayMusic shows child 1.
    if (PrefsKeys::Music.Get() == 0) return;
    for (int i : {kMenu, kGamePlay, kVersus}) ShowPlayer(i, i == track);
}

void BGSoundScript::ShowPlayer(int index, bool shown) {
    if (!BGSound) return;
    if (Transform* player = BGSound->transform()->GetChild(index)) player->gameObject()->SetActive(shown);
}
