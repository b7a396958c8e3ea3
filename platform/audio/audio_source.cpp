/*
 * Turns play and stop requests into AudioEngine calls and keeps the returned voice ids, one for
 * the main clip and a list for one-shots. Enabling and disabling go through the same Play and Stop
 * that callers use. In scene data a clip is read and written as its name.
 */
#include "audio/audio_source.h"

#include <algorithm>

#include "audio/audio_engine.h"
#include "core/game_object.h"
#include "core/json.h"
#include "core/log.h"

BD_REGISTER_COMPONENT(AudioSource) {
    r.Field("clip", &AudioSource::clip);
    r.Field("volume", &AudioSource::volume);
    r.Field("loop", &AudioSource::loop);
    r.Field("playOnAwake", &AudioSource::playOnAwake);
    r.Field("mute", &AudioSource::mute);
    r.Method("Play", &AudioSource::Play);
    r.Method("Stop", &AudioSource::Stop);
}

bool AudioSource::CanPlay() const {
    if (isActiveAndEnabled()) return true;
    Debug::LogWarning("Can not play a disabled audio source (\"" + gameObject()->Path() + "\")");
    return false;
}

void AudioSource::Play() {
    if (!CanPlay()) return;
    // Only one id is kept for the clip, so the old voice ends first; overwriting the id of a
    // looping sound would leave nothing to stop it with.
    AudioEngine::Stop(voice_);
    voice_ = AudioEngine::Play(clip, EffectiveVolume(), loop);
}

void AudioSource::Stop() {
    AudioEngine::Stop(voice_);
    voice_ = {};
    for (VoiceId id : oneShots_) AudioEngine::Stop(id);
    oneShots_.clear();
}

void AudioSource::PlayOneShot(AudioClip* effect, float volumeScale) {
    if (!CanPlay()) return;
    // Drops the ids of effects that have ended, so the list doesn't grow with each one played.
    std::erase_if(oneShots_, [](VoiceId id) { return !AudioEngine::IsPlaying(id); });
    // Volume 0.5 with scale 0.5 starts the effect at 0.25; a muted source starts it at 0.
    const VoiceId id = AudioEngine::PlayOneShot(effect, EffectiveVolume() * volumeScale);
    if (id.valid()) oneShots_.push_back(id);
}

bool AudioSource::isPlaying() const {
    return AudioEngine::IsPlaying(voice_) || std::any_of(oneShots_.begin(), oneShots_.end(), [](VoiceId id) {
               return AudioEngine::IsPlaying(id);
           });
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

// Also runs before the component or its object is destroyed.
void AudioSource::OnDisable() {
    Stop();
}

bool FieldTraits<AudioClip*>::Read(const Json& j, AudioClip*& out, LoadContext& ctx) {
    if (j.is_null()) {
        out = nullptr;
        return true;
    }
    if (!j.is_string()) {
        ctx.Error("expected a clip name (text) or null");
        return false;
    }
    const std::string name = j.get<std::string>();
    // An empty name gives null without a lookup.
    out = name.empty() ? nullptr : AudioEngine::LoadClip(name);
    return true;
}

void FieldTraits<AudioClip*>::Write(const AudioClip* v, Json& out) {
    out = v ? Json(v->name()) : Json(nullptr);
}
