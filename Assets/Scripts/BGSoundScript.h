#pragma once
// BGSoundScript: the background-music switcher. BGSound's children are the music players (0 the menu,
// 1 the play scene, 2 the versus music); a player sounds while it is shown, and at most one track is
// the current one. "Music" 0 keeps the players hidden, though the switches still record the track.
//
// The first switcher keeps its object across scene loads; a later one is destroyed at once, so the
// music that plays goes on through the load.
#include "core/component.h"
#include "core/game_object.h"
#include "core/ref.h"

class BGSoundScript : public Component {
  public:
    Ref<GameObject> BGSound;
    bool isPlayingLoading = false;
    bool isPlayingGameplay = false;
    bool isPlayingVsScene = false;

    // The shared switcher. While none is loaded: a stand-in without players, with a warning.
    static BGSoundScript* instance();

    void LoadingSound();
    void GamePlaySound();
    void VSSceneSound();
    void StopMusic();
    void PlayMusic();

    void Awake() override;

  private:
    // Records the current track, then shows only its player unless "Music" is 0.
    void Switch(int track);
    void ShowPlayer(int index, bool shown);

    static inline Ref<BGSoundScript> instance_;
};
