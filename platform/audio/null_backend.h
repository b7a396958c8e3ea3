#pragma once
// The recording null backend, used headless and whenever no audio device opens: it plays nothing,
// but keeps the names of the effect clips started (for the scenario player's `sounds` query) and
// keeps a sound "playing" for its clip's length on the engine's clock (Advance); looping sounds
// play until stopped.
#include <string>
#include <vector>

#include "audio/audio_backend.h"

class NullBackend : public AudioBackend {
  public:
    std::optional<float> Load(const std::string& path, std::string& error) override;
    VoiceId Play(const AudioClip& clip, float volume, bool loop, bool effect) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPaused(bool paused) override { paused_ = paused; }
    // Paused sounds keep their remaining time.
    void Advance(float seconds) override;
    std::vector<std::string> TakePlayedEffects() override;

  private:
    struct Voice {
        double remaining = 0.0;  // seconds left; ignored while looping
        bool loop = false;
    };
    std::vector<Voice> voices_;  // by slot
    VoiceSerials serials_;
    std::vector<std::string> played_;
    bool paused_ = false;
};
