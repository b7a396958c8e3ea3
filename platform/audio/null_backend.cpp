/*
 * Simulates playback without sound: Load measures a clip, Play stores its length as a countdown in
 * a slot, and Advance runs it down and releases the slot. The voices and the serials share slot
 * numbers, and an id counts only while its serial matches. Effect names gather separately until
 * taken.
 */
#include "audio/null_backend.h"

#include <SDL.h>

namespace {
// A run that never asks what was played must not grow without bound.
constexpr std::size_t kMaxPlayed = 100000;
}  // namespace

std::optional<float> NullBackend::Load(const std::string& path, std::string& error) {
    // SDL's WAV reader needs no audio device; the samples are only measured.
    SDL_AudioSpec wav;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (SDL_LoadWAV(path.c_str(), &wav, &buffer, &bytes) == nullptr) {
        error = SDL_GetError();
        return std::nullopt;
    }
    SDL_FreeWAV(buffer);
    const double frameBytes = static_cast<double>(SDL_AUDIO_BITSIZE(wav.format) / 8) * wav.channels;
    if (frameBytes <= 0.0 || wav.freq <= 0) {
        error = "no sample format";
        return std::nullopt;
    }
    // For 16-bit mono at 22050 Hz a frame is 2 bytes, so 44100 bytes give 1 second.
    return static_cast<float>(bytes / frameBytes / wav.freq);
}

VoiceId NullBackend::Play(const AudioClip& clip, float, bool loop, bool effect) {
    if (effect) {
        // At 100000 names the oldest 50000 go in one step, which avoids shifting the list on each
        // later effect.
        if (played_.size() >= kMaxPlayed) played_.erase(played_.begin(), played_.begin() + kMaxPlayed / 2);
        played_.push_back(clip.name());
    }
    const uint32_t slot = serials_.FreeSlot();
    if (slot >= voices_.size()) voices_.resize(slot + 1);
    voices_[slot] = {clip.length(), loop};
    return serials_.Issue(slot);
}

void NullBackend::Stop(VoiceId voice) {
    if (serials_.Owns(voice)) serials_.Release(voice.slot);
}

bool NullBackend::IsPlaying(VoiceId voice) const {
    if (!serials_.Owns(voice)) return false;
    const Voice& v = voices_[voice.slot];
    return v.loop || v.remaining > 0.0;
}

// Nothing is heard, so there is no volume to keep.
void NullBackend::SetVolume(VoiceId, float) {}

void NullBackend::Advance(float seconds) {
    // Written this way round, the test also turns away NaN.
    if (paused_ || !(seconds > 0.0f)) return;
    for (uint32_t slot = 0; slot < voices_.size(); ++slot) {
        Voice& v = voices_[slot];
        if (v.loop) continue;
        v.remaining -= seconds;
        // With 0.5 seconds left, two steps of 0.3 leave -0.1 and free the slot; releasing an
        // already free slot changes nothing.
        if (v.remaining <= 0.0) serials_.Release(slot);
    }
}

std::vector<std::string> NullBackend::TakePlayedEffects() {
    std::vector<std::string> out;
    out.swap(played_);
    return out;
}
