/*
 * Loads clips by name and passes playback to one backend, the mixer or the silent null one, behind
 * static functions that share a single state. Init picks the backend and has to come first: until
 * then, and after Shutdown, loading returns null and playing an invalid voice, while the other
 * calls do nothing harmful. Clips stay cached until Shutdown, which ends the life of every pointer
 * handed out.
 */
#include "audio/audio_engine.h"

#include <memory>
#include <unordered_map>

#include "audio/audio_backend.h"
#include "audio/clip_files.h"
#include "audio/mixer_backend.h"
#include "audio/null_backend.h"
#include "core/log.h"

namespace {
struct AudioState {
    std::unique_ptr<AudioBackend> backend;
    bool null = false;
    bool paused = false;
    std::vector<std::string> roots;
    // Held by unique_ptr so that a clip's address stays the same when the map grows, because
    // callers keep plain pointers.
    std::unordered_map<std::string, std::unique_ptr<AudioClip>> clips;  // by resource name
};

AudioState& State() {
    static AudioState state;
    return state;
}

VoiceId Start(AudioClip* clip, float volume, bool loop, bool effect) {
    AudioState& s = State();
    // A null clip is accepted, so the result of a failed LoadClip can be played without a check.
    if (clip == nullptr || !s.backend) return {};
    return s.backend->Play(*clip, volume, loop, effect);
}
}  // namespace

bool AudioEngine::Init(Mode mode, std::vector<std::string> roots) {
    // A second Init starts afresh: clips from the first are gone, and a pause set before this call
    // is forgotten.
    Shutdown();
    AudioState& s = State();
    s.roots = std::move(roots);
    if (mode == Mode::Mixer) {
        std::string error;
        s.backend = MixerBackend::Open(error);
        if (s.backend) return true;
        Debug::Log("Audio: no sound device (" + error + "), playing without sound");
    }
    s.backend = std::make_unique<NullBackend>();
    s.null = true;
    // False means the mixer was asked for and could not open; the engine still works, silently.
    return mode == Mode::Null;
}

void AudioEngine::Shutdown() {
    AudioState& s = State();
    // The backend was given clips by reference, so it is destroyed while they still exist.
    s.backend.reset();
    s.clips.clear();
    s.roots.clear();
    s.null = false;
    s.paused = false;
}

void AudioEngine::SetPaused(bool paused) {
    AudioState& s = State();
    s.paused = paused;
    if (s.backend) s.backend->SetPaused(paused);
}

bool AudioEngine::paused() {
    return State().paused;
}

bool AudioEngine::usingNullBackend() {
    return State().null;
}

AudioClip* AudioEngine::LoadClip(std::string_view name) {
    AudioState& s = State();
    if (!s.backend) return nullptr;
    const std::string key(name);
    // Keyed by the name asked for, which can differ from the clip's own name, the file's stem.
    // Failures are not cached, so a missing clip is searched for again on each call.
    if (const auto cached = s.clips.find(key); cached != s.clips.end()) return cached->second.get();
    const auto file = FindClipFile(s.roots, name);
    if (!file) return nullptr;
    std::string error;
    const auto length = s.backend->Load(file->string(), error);
    if (!length) {
        Debug::LogWarning("Audio: cannot read the clip " + file->string() + " (" + error + ")");
        return nullptr;
    }
    auto clip = std::make_unique<AudioClip>(file->stem().string(), file->string(), *length);
    return s.clips.emplace(key, std::move(clip)).first->second.get();
}

VoiceId AudioEngine::PlayOneShot(AudioClip* clip, float volume) {
    // The last argument marks the sound as an effect; sounds started through Play are not marked,
    // even when they do not loop.
    return Start(clip, volume, false, true);
}

VoiceId AudioEngine::Play(AudioClip* clip, float volume, bool loop) {
    return Start(clip, volume, loop, false);
}

void AudioEngine::Stop(VoiceId voice) {
    if (State().backend) State().backend->Stop(voice);
}

bool AudioEngine::IsPlaying(VoiceId voice) {
    return State().backend && State().backend->IsPlaying(voice);
}

void AudioEngine::SetVolume(VoiceId voice, float volume) {
    if (State().backend) State().backend->SetVolume(voice, volume);
}

void AudioEngine::Advance(float seconds) {
    if (State().backend) State().backend->Advance(seconds);
}

std::vector<std::string> AudioEngine::TakePlayedEffects() {
    return State().backend ? State().backend->TakePlayedEffects() : std::vector<std::string>{};
}
