// AudioSource over the recording backend: its own sound and one-shots, playOnAwake with the node's
// visibility, refusal while disabled, and clip fields read from scene values.
#include "audio/audio_source.h"

#include <gtest/gtest.h>

#include "audio/audio_engine.h"
#include "core/engine.h"
#include "core/game_object.h"
#include "core/json.h"
#include "core/log.h"
#include "pack_files.h"

namespace {
// A fresh engine for each test, the recording audio backend over the generated sound pack, the log
// drained.
class AudioSourceTest : public ::testing::Test {
  protected:
    // A failed Init is a fatal failure, so the test body does not run without a sound backend.
    void SetUp() override {
        Engine::Instance().Reset();
        Debug::SetEcho(false);
        Debug::TakeLines();
        ASSERT_TRUE(AudioEngine::Init(AudioEngine::Mode::Null, {kSoundDir.string()}));
    }
    // The engine is reset while audio still runs; the other order would shut audio down under
    // sources the test left behind.
    void TearDown() override {
        Engine::Instance().Reset();
        AudioEngine::Shutdown();
        Debug::TakeLines();
        Debug::SetEcho(true);
    }
    // Headless frames of 1/60 s, with the audio clock.
    static void Frames(int n) {
        // The audio clock moves first, so a sound that ends within this step has already ended
        // when the frame runs.
        for (int i = 0; i < n; ++i) {
            AudioEngine::Advance(1.0f / 60);
            Engine::Instance().Frame(1.0f / 60);
        }
    }
    // Taking the lines empties the log, so a second call cannot find what the first one read,
    // whether it matched or not.
    static bool Logged(const std::string& part) {
        for (const std::string& line : Debug::TakeLines())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    // The node's visibility is set before the component is added, but playOnAwake and the clip
    // only after. A test of playOnAwake therefore starts with a hidden node and shows it once the
    // fields are filled in.
    AudioSource* Source(bool playOnAwake, const char* clipName = nullptr, bool active = true) {
        GameObject* go = GameObject::Create("Player");
        go->SetActive(active);
        auto* source = go->AddComponent<AudioSource>();
        source->playOnAwake = playOnAwake;
        source->clip = clipName ? AudioEngine::LoadClip(clipName) : nullptr;
        return source;
    }
};

// Stands in for the scene loader: it keeps error messages for the test to compare, and ignores
// node references, which clip fields do not use.
struct StubContext : LoadContext {
    std::vector<std::string> errors;
    void Error(std::string message) override { errors.push_back(std::move(message)); }
    void ResolveNode(const std::string&, std::function<std::string(GameObject*)>) override {}
};
}  // namespace

TEST_F(AudioSourceTest, PlayOnAwakeSoundsExactlyWhileTheNodeIsShown) {
    AudioSource* music = Source(true, "music_menu", false);
    music->loop = true;
    EXPECT_FALSE(music->isPlaying());
    music->gameObject()->SetActive(true);
    EXPECT_TRUE(music->isPlaying());
    Frames(600);  // longer than the track: it loops
    EXPECT_TRUE(music->isPlaying());
    music->gameObject()->SetActive(false);
    EXPECT_FALSE(music->isPlaying());
    music->gameObject()->SetActive(true);
    EXPECT_TRUE(music->isPlaying());
    // The node stays shown here, so this checks that switching off the component alone silences it
    // too.
    music->SetEnabled(false);
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsAreEffectsThatStopWithTheSource) {
    AudioSource* source = Source(false);
    AudioClip* left = AudioEngine::LoadClip("leftIcons");
    source->PlayOneShot(left);
    source->PlayOneShot(AudioEngine::LoadClip("profileBtn"), 0.5f);
    source->PlayOneShot(nullptr);
    // Effects are listed by clip name in the order they were played; the null clip leaves no entry
    // and does no harm.
    EXPECT_EQ(AudioEngine::TakePlayedEffects(), (std::vector<std::string>{"leftIcons", "profileBtn"}));
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());

    source->PlayOneShot(left);
    // The cast drops the fraction of a frame, and the two extra frames make up for it: a clip of
    // 0.51 s gives 30 frames, and 32 frames last 0.53 s.
    Frames(static_cast<int>(left->length() * 60) + 2);
    EXPECT_FALSE(source->isPlaying());  // ended by itself
}

TEST_F(AudioSourceTest, PlayStartsItsOwnSoundAgainFromTheBeginning) {
    AudioSource* source = Source(false, "leftIcons");
    const int length = static_cast<int>(source->clip->length() * 60);
    source->Play();
    EXPECT_TRUE(AudioEngine::TakePlayedEffects().empty());  // the source's own sound is no effect
    // Stops two frames short of the clip's end. Four frames after the second Play the first run
    // would be over, so a sound still playing proves the restart. The last wait brings the second
    // run to length + 4 frames, past its end.
    Frames(length - 2);
    source->Play();
    Frames(4);
    EXPECT_TRUE(source->isPlaying());
    Frames(length);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ADisabledSourceRefusesToPlayWithAWarning) {
    AudioSource* source = Source(false, "leftIcons", false);
    // Drops whatever creating the source and loading its clip logged, so the warning found below
    // comes from the two refused calls.
    Debug::TakeLines();
    source->Play();
    source->PlayOneShot(source->clip);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(AudioEngine::TakePlayedEffects().empty());
    EXPECT_TRUE(Logged("Can not play a disabled audio source (\"/Player\")"));
}

TEST_F(AudioSourceTest, ClipFieldReadsClipNamesMissingClipsAsNothingAndRejectsOtherValues) {
    StubContext ctx;
    AudioClip* clip = nullptr;
    EXPECT_TRUE(FieldTraits<AudioClip*>::Read(Json("leftIcons"), clip, ctx));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(FieldJson(clip), Json("leftIcons"));
    // The clip still holds leftIcons here, so the null check shows that an unknown name clears the
    // field instead of leaving the old value. Reading still counts as a success and reports no
    // error.
    EXPECT_TRUE(FieldTraits<AudioClip*>::Read(Json("noSuchClip"), clip, ctx));
    EXPECT_EQ(clip, nullptr);
    EXPECT_TRUE(FieldTraits<AudioClip*>::Read(Json(nullptr), clip, ctx));
    EXPECT_EQ(FieldJson(clip), Json(nullptr));
    EXPECT_TRUE(ctx.errors.empty());
    // A number is the wrong kind of value, unlike an unknown name: the read fails. The list was
    // empty just before, so the one message comes from this call.
    EXPECT_FALSE(FieldTraits<AudioClip*>::Read(Json(3), clip, ctx));
    EXPECT_EQ(ctx.errors, std::vector<std::string>{"expected a clip name (text) or null"});
}
