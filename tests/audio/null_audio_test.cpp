// The audio engine on the recording null backend, as headless runs use it: clip lookup, the record of
// effects played, is-playing on the engine's clock, and stale voice ids.
#include <gtest/gtest.h>

#include <fstream>

#include "../storage/temp_dir.h"
#include "audio/audio_engine.h"
#include "core/log.h"
#include "pack_files.h"

namespace {
// Runs the audio engine without a device, so time passes only when a test calls Advance. SetUp
// starts the engine with two search roots, a temporary folder ahead of the generated pack, and
// TearDown shuts it down. The engine is static state shared by the cases, so each one relies on
// that pair for a fresh start. Tests load clips by name, play them to get voice ids, then query
// those ids or drain the record of effects.
class NullAudio : public ::testing::Test {
  protected:
    void SetUp() override {
        overrides_ = temp_.path();
        std::filesystem::create_directories(overrides_ / "Sounds");
        Debug::SetEcho(false);
        // Drop lines logged before this test, since some cases count the lines they cause.
        Debug::TakeLines();
        // A fatal failure here makes GoogleTest skip the test body, so no case runs on an engine
        // that did not start.
        ASSERT_TRUE(AudioEngine::Init(AudioEngine::Mode::Null, {overrides_.string(), kSoundDir.string()}));
    }
    void TearDown() override {
        AudioEngine::Shutdown();
        Debug::SetEcho(true);
    }
    AudioClip* Clip(std::string_view name) {
        AudioClip* clip = AudioEngine::LoadClip(name);
        EXPECT_NE(clip, nullptr) << name;
        return clip;
    }
    TempDir temp_;  // one per test process: ctest runs the cases side by side
    std::filesystem::path overrides_;
};
}  // namespace

TEST_F(NullAudio, RecordsEffectNamesInOrderAndDrainsThem) {
    AudioClip* left = Clip("leftIcons");
    AudioClip* tap = Clip("profileBtn");
    AudioEngine::PlayOneShot(left);
    AudioEngine::PlayOneShot(tap, 0.3f);
    AudioEngine::PlayOneShot(left);
    AudioEngine::Play(Clip("music_menu"), 1.0f, true);  // a source's sound, not an effect
    // A null clip leaves no entry in the record.
    AudioEngine::PlayOneShot(nullptr);
    EXPECT_EQ(AudioEngine::TakePlayedEffects(),
              (std::vector<std::string>{"leftIcons", "profileBtn", "leftIcons"}));
    // Taking the record also empties it, so the next take holds only later effects.
    EXPECT_TRUE(AudioEngine::TakePlayedEffects().empty());
    AudioEngine::PlayOneShot(tap);
    EXPECT_EQ(AudioEngine::TakePlayedEffects(), std::vector<std::string>{"profileBtn"});
}

TEST_F(NullAudio, SoundPlaysForItsClipsLengthOnTheEngineClock) {
    AudioClip* clip = Clip("leftIcons");
    const auto wav = ReadWav(kSoundDir / "leftIcons.wav");
    ASSERT_TRUE(wav);
    // The engine's length is checked against one computed from the samples that SDL's reader
    // returns.
    EXPECT_NEAR(clip->length(), wav->seconds(), 1e-4);

    const VoiceId effect = AudioEngine::PlayOneShot(clip);
    const VoiceId once = AudioEngine::Play(clip, 1.0f, false);
    EXPECT_TRUE(AudioEngine::IsPlaying(effect));
    // Stop 0.02 s short of the end, then step 0.04 s to land 0.02 s past it. The margins keep
    // float rounding from deciding the result.
    AudioEngine::Advance(clip->length() - 0.02f);
    EXPECT_TRUE(AudioEngine::IsPlaying(effect));
    EXPECT_TRUE(AudioEngine::IsPlaying(once));
    AudioEngine::Advance(0.04f);
    EXPECT_FALSE(AudioEngine::IsPlaying(effect));
    EXPECT_FALSE(AudioEngine::IsPlaying(once));
}

TEST_F(NullAudio, APausedSoundKeepsItsRemainingTimeUntilResumed) {
    AudioClip* clip = Clip("leftIcons");
    const VoiceId once = AudioEngine::Play(clip, 1.0f, false);
    AudioEngine::SetPaused(true);
    EXPECT_TRUE(AudioEngine::paused());
    // Long enough to end the sound if paused time counted.
    AudioEngine::Advance(clip->length() + 5);
    EXPECT_TRUE(AudioEngine::IsPlaying(once));
    AudioEngine::SetPaused(false);
    // No playing time was used before the pause, so the full length is still to run.
    AudioEngine::Advance(clip->length() + 0.01f);
    EXPECT_FALSE(AudioEngine::IsPlaying(once));

    // Init is called here on a running, paused engine with no Shutdown between.
    AudioEngine::SetPaused(true);
    AudioEngine::Init(AudioEngine::Mode::Null, {kSoundDir.string()});
    EXPECT_FALSE(AudioEngine::paused()) << "a new start ends the pause";
}

TEST_F(NullAudio, LoopingSoundPlaysUntilStopped) {
    AudioClip* music = Clip("music_play");
    const VoiceId loop = AudioEngine::Play(music, 0.5f, true);
    // Each step is a whole clip length, so a sound that did not loop would have ended after the
    // first.
    for (int i = 0; i < 3; ++i) AudioEngine::Advance(music->length());
    EXPECT_TRUE(AudioEngine::IsPlaying(loop));
    AudioEngine::Stop(loop);
    EXPECT_FALSE(AudioEngine::IsPlaying(loop));
}

TEST_F(NullAudio, StaleVoiceIdsReferToNothing) {
    AudioClip* clip = Clip("bottomPanelBtns");
    const VoiceId ended = AudioEngine::PlayOneShot(clip);
    // One second has to outlast this clip, so that its slot is free again.
    AudioEngine::Advance(1.0f);
    const VoiceId stopped = AudioEngine::Play(clip, 1.0f, true);
    AudioEngine::Stop(stopped);
    // New sounds take the freed slots; the old ids must not reach them.
    const VoiceId a = AudioEngine::Play(clip, 1.0f, true);
    const VoiceId b = AudioEngine::Play(clip, 1.0f, true);
    // The order in which slots are reused is left open: either new voice may hold either old slot.
    // A matching slot with a dead old id shows that the slot alone does not identify a voice.
    EXPECT_TRUE(a.slot == ended.slot || b.slot == ended.slot);
    EXPECT_TRUE(a.slot == stopped.slot || b.slot == stopped.slot);
    // A default VoiceId must be as harmless as an expired one. Stop and SetVolume are called on
    // all three to show that the new voices survive it.
    for (const VoiceId stale : {ended, stopped, VoiceId{}}) {
        EXPECT_FALSE(AudioEngine::IsPlaying(stale));
        AudioEngine::Stop(stale);
        AudioEngine::SetVolume(stale, 0.0f);
    }
    EXPECT_TRUE(AudioEngine::IsPlaying(a));
    EXPECT_TRUE(AudioEngine::IsPlaying(b));
}

TEST_F(NullAudio, MissingClipIsNullAndNotAnError) {
    EXPECT_EQ(AudioEngine::LoadClip("noSuchClip"), nullptr);
    EXPECT_EQ(AudioEngine::LoadClip(""), nullptr);
    EXPECT_FALSE(AudioEngine::Play(nullptr, 1.0f, true).valid());
    EXPECT_FALSE(AudioEngine::PlayOneShot(nullptr).valid());
    EXPECT_TRUE(AudioEngine::TakePlayedEffects().empty());
    // A missing name or a null clip must also stay out of the log, unlike a file that exists but
    // cannot be read.
    EXPECT_TRUE(Debug::TakeLines().empty());
}

TEST_F(NullAudio, EarlierRootOverridesAndClipsAreCachedByName) {
    // The copies must exist before the first load, because a clip found once is served from the
    // cache. The override holds profileBtn's sound under the name leftIcons, so its length tells
    // which root was used.
    std::filesystem::copy_file(kSoundDir / "profileBtn.wav", overrides_ / "leftIcons.wav");
    std::filesystem::copy_file(kSoundDir / "profileBtn.wav", overrides_ / "Sounds" / "tap.wav");
    AudioClip* left = Clip("leftIcons");
    EXPECT_EQ(left->name(), "leftIcons");
    EXPECT_EQ(std::filesystem::path(left->path()).parent_path(), overrides_);
    // profileBtn has no override and comes from the second root.
    EXPECT_FLOAT_EQ(left->length(), Clip("profileBtn")->length());
    EXPECT_EQ(AudioEngine::LoadClip("leftIcons"), left);

    AudioClip* nested = Clip("Sounds/tap");
    // The folder is part of the lookup name but not of the clip's own name, and the effect record
    // uses the latter.
    EXPECT_EQ(nested->name(), "tap");
    AudioEngine::PlayOneShot(nested);
    EXPECT_EQ(AudioEngine::TakePlayedEffects(), std::vector<std::string>{"tap"});
}

TEST_F(NullAudio, UnreadableClipFileIsNullWithOneWarning) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // load.
    std::ofstream(overrides_ / "broken.wav") << "not a wave file";
    EXPECT_EQ(AudioEngine::LoadClip("broken"), nullptr);
    const std::vector<std::string> lines = Debug::TakeLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("broken.wav"), std::string::npos) << lines[0];
}

TEST_F(NullAudio, NothingAfterShutdown) {
    const VoiceId loop = AudioEngine::Play(Clip("music_menu"), 1.0f, true);
    // TearDown calls Shutdown again after this, so a second call has to be harmless.
    AudioEngine::Shutdown();
    EXPECT_FALSE(AudioEngine::IsPlaying(loop));
    EXPECT_EQ(AudioEngine::LoadClip("leftIcons"), nullptr);
    // The null backend counts as in use only while the engine is running.
    EXPECT_FALSE(AudioEngine::usingNullBackend());
}
