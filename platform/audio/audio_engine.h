#pragma once
// The engine's audio: clips by resource name, one-shot effects that mix, and playing sounds that
// can loop, be stopped, change volume and report whether they still sound.
//
// Two backends sit behind this one interface:
//   - Mode::Mixer: SDL2_mixer on the audio device. When the device cannot be opened (no sound
//     card, SDL audio init or Mix_OpenAudio failing, an unknown SDL_AUDIODRIVER) the engine falls
//     back to the null backend and writes one log line; the game goes on silently.
//   - Mode::Null (headless runs, tests): plays nothing, records the names of the one-shot effects
//     started (TakePlayedEffects, the scenario player's `sounds` query) and keeps a sound playing
//     for its clip's length on the engine's clock, which the frame loop moves with Advance.
//
// Clips: LoadClip("leftIcons") finds "leftIcons.wav" under the first root that has it, in the
// order given to Init (the resources layer passes Assets/Resources/ first, then the generated sound
// pack, so a real file overrides a generated one). A missing file is not an error: it yields
// nullptr, and every call below accepts a null clip and does nothing with it. A file that exists but
// is not a readable WAV is logged as a warning and also yields nullptr. Clips are cached by name
// and live until Shutdown.
//
// Voices: Play and PlayOneShot return a VoiceId (voice_id.h); ids of sounds that ended or were
// stopped go stale harmlessly. An AudioSource component wraps this: it keeps its clip, volume and
// loop flag, calls Play and keeps the returned id for Stop/isPlaying/volume, and passes PlayOneShot
// ids it wants to stop with the source.
//
// Before Init and after Shutdown there is no backend: LoadClip returns nullptr and the rest does
// nothing. Everything runs on the main thread.
#include <string>
#include <string_view>
#include <vector>

#include "audio/audio_clip.h"
#include "audio/voice_id.h"

class AudioEngine {
  public:
    enum class Mode { Mixer, Null };

    // Starts the audio (a running engine is shut down first). `roots`: folders searched for clips,
    // in order. True when the requested backend runs; false when the mixer could not open and the
    // null backend runs instead.
    static bool Init(Mode mode, std::vector<std::string> roots);
    // Stops every sound, closes the device and frees every clip (clip pointers become invalid).
    static void Shutdown();
    static bool usingNullBackend();

    static AudioClip* LoadClip(std::string_view name);

    // A one-shot effect at `volume` (0..1): mixes with whatever sounds, never cuts it.
    static VoiceId PlayOneShot(AudioClip* clip, float volume = 1.0f);
    // A source's sound: once, or looping until stopped (music tracks).
    static VoiceId Play(AudioClip* clip, float volume, bool loop);
    static void Stop(VoiceId voice);
    static bool IsPlaying(VoiceId voice);
    static void SetVolume(VoiceId voice, float volume);

    // Pauses every sound (sounds started meanwhile wait too) or resumes them: the game is silent while
    // a full-screen ad shows. Init and Shutdown end a pause.
    static void SetPaused(bool paused);
    static bool paused();

    // The engine's clock moved on by `seconds`; called once a frame.
    static void Advance(float seconds);
    // Names of the one-shot effect clips started since the last call, oldest first (null backend).
    static std::vector<std::string> TakePlayedEffects();
};
