#pragma once
// What the audio engine needs from a backend: the SDL mixer, or the recording null backend used
// headless. Only the engine talks to a backend; game code uses AudioEngine.
#include <optional>
#include <string>
#include <vector>

#include "audio/audio_clip.h"
#include "audio/voice_id.h"

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;

    // Reads the sound file at `path` for later playing and returns its length in seconds, or nullopt
    // with the reason in `error` when the file is not a sound the backend can read.
    virtual std::optional<float> Load(const std::string& path, std::string& error) = 0;
    // Starts `clip` (loaded before) at `volume` (0..1); `loop` repeats it until stopped. `effect`
    // marks a one-shot effect, which the recording backend writes down. An invalid id when the
    // sound could not be started.
    virtual VoiceId Play(const AudioClip& clip, float volume, bool loop, bool effect) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // Pauses every sound where it is (new ones start paused) or resumes them.
    virtual void SetPaused(bool paused) = 0;
    // The engine's clock moved on by `seconds` (the mixer keeps its own time and ignores this).
    virtual void Advance(float seconds) = 0;
    // Names of the effect clips started since the last call, oldest first (empty for the mixer).
    virtual std::vector<std::string> TakePlayedEffects() = 0;
};
