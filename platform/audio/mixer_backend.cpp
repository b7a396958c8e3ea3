/*
 * Plays clips through SDL_mixer, giving each sound its own channel and a serial-checked id whose
 * slot is the channel number. Load must have stored a path's chunk before Play can use it; Play
 * then finds an idle channel, sets it up and issues the id. Later calls act on the channel only
 * while the id still owns it.
 */
#include "audio/mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kFirstChannels = 32;
constexpr int kMaxChannels = 256;

int MixVolume(float volume) {
    // NaN is caught first because clamp would let it through to lround. With SDL_mixer's maximum
    // of 128, 0.5 gives 64.
    const float v = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    return static_cast<int>(std::lround(v * MIX_MAX_VOLUME));
}
}  // namespace

std::unique_ptr<MixerBackend> MixerBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kOutputChannels, kBufferFrames) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    // The device may have opened with another format than requested, and Load needs the real one
    // to measure clips.
    Mix_QuerySpec(&frequency, &format, &channels);
    return std::unique_ptr<MixerBackend>(
        new MixerBackend(frequency, channels, SDL_AUDIO_BITSIZE(format) / 8));
}

MixerBackend::MixerBackend(int frequency, int outputChannels, int bytesPerSample)
    : frequency_(frequency),
      outputChannels_(outputChannels),
      bytesPerSample_(bytesPerSample),
      channels_(Mix_AllocateChannels(kFirstChannels)) {}

MixerBackend::~MixerBackend() {
    // Channels halt before their chunks are freed, and the chunks go before the mixer closes.
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<float> MixerBackend::Load(const std::string& path, std::string& error) {
    Mix_Chunk* chunk = chunks_.count(path) ? chunks_[path] : Mix_LoadWAV(path.c_str());
    if (chunk == nullptr) {
        error = Mix_GetError();
        return std::nullopt;
    }
    chunks_[path] = chunk;
    // Chunks are already converted to the device format: at 44100 Hz, stereo, 16-bit, a frame is 4
    // bytes, so 176400 bytes last 1 second.
    const double frameBytes = static_cast<double>(outputChannels_) * bytesPerSample_;
    return static_cast<float>(chunk->alen / frameBytes / frequency_);
}

int MixerBackend::FreeChannel() {
    for (int channel = 0; channel < channels_; ++channel) {
        if (!Mix_Playing(channel)) return channel;
    }
    if (channels_ >= kMaxChannels) return -1;
    // With 32 busy channels the count doubles to 64 and channel 32, the first new one, is
    // returned.
    const int first = channels_;
    channels_ = Mix_AllocateChannels(std::min(channels_ * 2, kMaxChannels));
    return channels_ > first ? first : -1;
}

VoiceId MixerBackend::Play(const AudioClip& clip, float volume, bool loop, bool) {
    const auto found = chunks_.find(clip.path());
    if (found == chunks_.end()) return {};
    const int channel = FreeChannel();
    if (channel < 0) return {};
    // A channel keeps its last volume, so it is set before the new sound starts.
    Mix_Volume(channel, MixVolume(volume));
    if (Mix_PlayChannel(channel, found->second, loop ? -1 : 0) != channel) return {};
    // SetPaused reached only the channels active at the time, so a later sound is paused here.
    if (paused_) Mix_Pause(channel);
    return voices_.Issue(static_cast<uint32_t>(channel));
}

void MixerBackend::Stop(VoiceId voice) {
    if (!voices_.Owns(voice)) return;
    Mix_HaltChannel(static_cast<int>(voice.slot));
    voices_.Release(voice.slot);
}

bool MixerBackend::IsPlaying(VoiceId voice) const {
    // A sound that ran out keeps its serial until the channel is reused, so the mixer is asked
    // too.
    return voices_.Owns(voice) && Mix_Playing(static_cast<int>(voice.slot)) != 0;
}

void MixerBackend::SetVolume(VoiceId voice, float volume) {
    if (voices_.Owns(voice)) Mix_Volume(static_cast<int>(voice.slot), MixVolume(volume));
}

// The mixer plays in real time on the device's clock; the engine's clock does not drive it.
void MixerBackend::SetPaused(bool paused) {
    paused_ = paused;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

void MixerBackend::Advance(float) {}

// Only the headless backend keeps a record; the scenario player always runs headless.
std::vector<std::string> MixerBackend::TakePlayedEffects() {
    return {};
}
