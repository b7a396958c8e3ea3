#pragma once
// StopAllAudioSource: the main menu's music button. A tap switches the menu music and the sound
// effects off or on together and stores the choice in "Volume" (1 off, 0 on).
#include "core/component.h"
#include "core/game_object.h"
#include "core/ref.h"

class StopAllAudioSource : public Component {
  public:
    Ref<GameObject> volBtn;  // the music button; its child 0's image shows the state sprite

    // The music button of the loaded menu; set when its scene starts.
    static inline StopAllAudioSource* Instance = nullptr;

    void Start() override;
    void OnDestroy() override;

    void StopAllAudio();
};
