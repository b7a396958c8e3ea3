#pragma once
// AudioSource: a component that plays clips through the audio engine.
//
// `clip` is the source's own sound: Play starts it (from the beginning, looping when `loop`), Stop ends
// it. PlayOneShot mixes any clip on top without cutting what already sounds; those one-shots belong to
// the source too, so Stop ends them as well. With `playOnAwake` the clip starts each time the component
// becomes enabled on an active object, and every sound of the source ends when it is disabled or its
// object is deactivated or destroyed: a music player sounds exactly while its node is shown.
//
// `volume` (0..1) and `mute` apply to sounds started afterwards. A source that is not active and
// enabled refuses to play, with a warning. A null clip plays nothing.
#include <vector>

#include "audio/audio_clip.h"
#include "audio/voice_id.h"
#include "core/component.h"
#include "core/reflection.h"

class AudioSource : public Component {
  public:
    AudioClip* clip = nullptr;
    float volume = 1.0f;
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;

    void Play();
    void Stop();
    // `clip` once at `volumeScale` times the source's volume.
    void PlayOneShot(AudioClip* clip, float volumeScale = 1.0f);
    // The clip started by Play, or a one-shot, still sounds.
    bool isPlaying() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    bool CanPlay() const;
    float EffectiveVolume() const { return mute ? 0.0f : volume; }

    VoiceId voice_;
    std::vector<VoiceId> oneShots_;
};

// Scene values: a clip name ("leftIcons") or null. A clip that cannot be found reads as null and is not
// an error, as scenes expect.
template <>
struct FieldTraits<AudioClip*> {
    static constexpr const char* kind = "clip name or null";
    static bool Read(const Json& j, AudioClip*& out, LoadContext& ctx);
    static void Write(const AudioClip* v, Json& out);
};
