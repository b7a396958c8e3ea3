#pragma once
// The SDL_mixer backend: every started sound gets a mixer channel of its own, so effects overlap
// freely and a new sound never cuts one already sounding (the channel count grows when all are busy).
#include <memory>
#include <string>
#include <unordered_map>

#include "audio/audio_backend.h"

struct Mix_Chunk;

class MixerBackend : public AudioBackend {
  public:
    // Opens SDL audio and the mixer; nullptr, with SDL's reason in `error`, when there is no usable
    // audio device (SDL audio init or Mix_OpenAudio failed). Nothing is logged here.
    static std::unique_ptr<MixerBackend> Open(std::string& error);
    ~MixerBackend() override;

    MixerBackend(const MixerBackend&) = delete;
    MixerBackend& operator=(const MixerBackend&) = delete;

    std::optional<float> Load(const std::string& path, std::string& error) override;
    VoiceId Play(const AudioClip& clip, float volume, bool loop, bool effect) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPaused(bool paused) override;
    void Advance(float seconds) override;
    std::vector<std::string> TakePlayedEffects() override;

  private:
    MixerBackend(int frequency, int outputChannels, int bytesPerSample);
    // A channel with nothing playing, allocating more when all are busy; -1 at the limit.
    int FreeChannel();

    int frequency_;
    int outputChannels_;
    int bytesPerSample_;
    int channels_;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;  // by file path
    VoiceSerials voices_;                                 // slot = mixer channel
    bool paused_ = false;
};
