// The audio engine on the SDL mixer, through SDL's dummy driver (no sound card needed), and the fall
// back to the null backend when no audio device opens.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "audio/audio_engine.h"
#include "core/log.h"
#include "pack_files.h"

namespace {
class MixerAudio : public ::testing::Test {
  protected:
    void SetUp() override {
        Debug::SetEcho(false);
        Debug::TakeLines();
    }
    void TearDown() override {
        AudioEngine::Shutdown();
        unsetenv("SDL_AUDIODRIVER");
        Debug::SetEcho(true);
    }
    static bool StartMixer(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        return AudioEngine::Init(AudioEngine::Mode::Mixer, {kSoundDir.string()});
    }
};
}  // namespace

TEST_F(MixerAudio, MissingDeviceFallsBackToNullBackendWithOneLogLine) {
    EXPECT_FALSE(StartMixer("bd_no_such_driver"));
    EXPECT_TRUE(AudioEngine::usingNullBackend());
    const std::vector<std::string> lines = Debug::TakeLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("no sound device"), std::string::npos) << lines[0];

    // The game goes on: clips load and effects are recorded as headless.
    AudioEngine::PlayOneShot(AudioEngine::LoadClip("leftIcons"));
    EXPECT_EQ(AudioEngine::TakePlayedEffects(), std::vector<std::string>{"leftIcons"});
    EXPECT_TRUE(Debug::TakeLines().empty());
}

TEST_F(MixerAudio, ClipsLoadWithTheirLength) {
    ASSERT_TRUE(StartMixer("dummy"));
    EXPECT_FALSE(AudioEngine::usingNullBackend());
    AudioClip* clip = AudioEngine::LoadClip("spinSound");
    ASSERT_NE(clip, nullptr);
    const auto wav = ReadWav(kSoundDir / "spinSound.wav");
    ASSERT_TRUE(wav);
    EXPECT_NEAR(clip->length(), wav->seconds(), 1e-3);
    EXPECT_EQ(AudioEngine::LoadClip("spinSound"), clip);
    EXPECT_EQ(AudioEngine::LoadClip("noSuchClip"), nullptr);
}

TEST_F(MixerAudio, ManyEffectsMixWithoutCuttingEachOther) {
    ASSERT_TRUE(StartMixer("dummy"));
    AudioClip* clip = AudioEngine::LoadClip("spinSound");  // 4 s: all still sound at the end
    ASSERT_NE(clip, nullptr);
    std::vector<VoiceId> voices;
    for (int i = 0; i < 40; ++i)
        voices.push_back(AudioEngine::PlayOneShot(clip, 0.1f));  // past the first 32 channels
    for (const VoiceId v : voices) EXPECT_TRUE(AudioEngine::IsPlaying(v));
    AudioEngine::Stop(voices[3]);
    EXPECT_FALSE(AudioEngine::IsPlaying(voices[3]));
    EXPECT_TRUE(AudioEngine::IsPlaying(voices[4]));
}

TEST_F(MixerAudio, LoopPlaysUntilStoppedAndOneShotEndsOnItsOwn) {
    ASSERT_TRUE(StartMixer("dummy"));
    AudioClip* tick = AudioEngine::LoadClip("bottomPanelBtns");  // 0.04 s
    ASSERT_NE(tick, nullptr);
    const VoiceId loop = AudioEngine::Play(tick, 0.2f, true);
    const VoiceId once = AudioEngine::PlayOneShot(tick);
    // The mixer runs on the device's clock; wait (bounded) for the short one-shot to finish.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (AudioEngine::IsPlaying(once) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(AudioEngine::IsPlaying(once));
    EXPECT_TRUE(AudioEngine::IsPlaying(loop));
    AudioEngine::SetVolume(loop, 0.8f);
    AudioEngine::Stop(loop);
    EXPECT_FALSE(AudioEngine::IsPlaying(loop));

    // The stopped voice's channel serves the next sound; the old id must not reach it.
    const VoiceId next = AudioEngine::Play(tick, 1.0f, true);
    EXPECT_EQ(next.slot, loop.slot);
    AudioEngine::Stop(loop);
    EXPECT_TRUE(AudioEngine::IsPlaying(next));
    EXPECT_TRUE(AudioEngine::TakePlayedEffects().empty());
}
