#pragma once
// SoundManager: the sound-effect player. It holds one clip per kind of UI event and plays a clip once
// on request; CanPlaySound silences every effect. Each clip file is named like its field.
//
//   SoundManager::Instance()->Play(SoundManager::Instance()->leftIcons);
//
// One sound manager serves the whole run: the first one to wake keeps its object across scene loads,
// and a sound manager that wakes while it is there is destroyed with its object, so CanPlaySound is
// read from "Sound" once and changes afterwards only through the menu's music button.
#include "audio/audio_clip.h"
#include "audio/audio_source.h"
#include "core/component.h"
#include "core/ref.h"

class SoundManager : public Component {
  public:
    Ref<AudioSource> source;         // plays the effects, each as a one-shot
    Ref<AudioSource> sourceForLoop;  // the loop channel

    AudioClip* profilepanelAppear = nullptr;
    AudioClip* profilepanelDisappear = nullptr;
    AudioClip* playbtnAppear = nullptr;
    AudioClip* playbtn = nullptr;
    AudioClip* bottomBtnsinMainMenu = nullptr;
    AudioClip* profileBtn = nullptr;
    AudioClip* selectionPanelsAppear = nullptr;
    AudioClip* vscharsCollide = nullptr;
    AudioClip* vsScreensMerge = nullptr;
    AudioClip* modeSelection = nullptr;
    AudioClip* logoApear = nullptr;
    AudioClip* leftIcons = nullptr;
    AudioClip* rightIcons = nullptr;
    AudioClip* avatarSelection = nullptr;
    AudioClip* charAppear = nullptr;
    AudioClip* charZoomIN = nullptr;
    AudioClip* claimBtn = nullptr;
    AudioClip* bottomPanelBtns = nullptr;
    AudioClip* actionCompleted = nullptr;
    AudioClip* levelUp = nullptr;
    AudioClip* scoreboxAppear = nullptr;
    AudioClip* scoreboxDisappear = nullptr;
    AudioClip* rewardCoinsAppear = nullptr;
    AudioClip* scoreCalculate = nullptr;
    AudioClip* scoreAchieved = nullptr;
    AudioClip* timerAppear = nullptr;
    AudioClip* timerDisappear = nullptr;
    AudioClip* charappearattheEnd = nullptr;
    AudioClip* vsiconAppear = nullptr;
    AudioClip* currentStatus = nullptr;
    AudioClip* rewardiconAppear = nullptr;
    AudioClip* ModeSelectionPanels = nullptr;
    AudioClip* zoomInBtn = nullptr;
    AudioClip* spinSound = nullptr;

    bool CanPlaySound = false;  // from "Sound" when the run's sound manager wakes

    // The shared sound manager. While none is loaded: a silent stand-in (no sources, no clips), with a
    // warning, so that a scene without one plays no effects instead of failing.
    static SoundManager* Instance();

    void Play(AudioClip* clip);
    void Play(AudioClip* clip, float vol);
    // Plays the shared manager's clip `field`: PlayClip(&SoundManager::leftIcons).
    static void PlayClip(AudioClip* SoundManager::*field);
    // Stops everything on `source` (the argument does not select a clip).
    void Stop(AudioClip* clip);
    void PlayLoop(AudioClip* clip);
    // Stops the loop channel, whatever CanPlaySound says.
    void StopLoop();

    void Awake() override;

  private:
    static inline Ref<SoundManager> instance_;
};
