// The sound-effect player: effects as one-shots on its source, the CanPlaySound switch, the loop
// channel, one manager for the run however many scenes bring one, and the game's sound prefab.
#include "Scripts/BGSoundScript.h"
#include "Scripts/PrefsKeys.h"
#include "Scripts/SoundManager.h"
#include "audio/audio_engine.h"
#include "core/engine.h"
#include "core/json.h"
#include "core/reflection.h"
#include "game_state_fixture.h"

namespace {
class SoundManagerTest : public GameStateTest {
  protected:
    // A sound manager as a scene holds one: its object with the two sources as children.
    static SoundManager* Manager(const std::string& name = "SoundManager") {
        GameObject* go = Node(name);
        auto* manager = go->AddComponent<SoundManager>();
        manager->source = Node("Source", go)->AddComponent<AudioSource>();
        manager->sourceForLoop = Node("LoopSource", go)->AddComponent<AudioSource>();
        manager->source->playOnAwake = false;
        manager->sourceForLoop->playOnAwake = false;
        manager->leftIcons = AudioEngine::LoadClip("leftIcons");
        manager->profileBtn = AudioEngine::LoadClip("profileBtn");
        return manager;
    }
};
}  // namespace

TEST_F(SoundManagerTest, PlaysEffectsAsOneShotsThatMix) {
    SoundManager* sound = Manager();
    EXPECT_EQ(SoundManager::Instance(), sound);
    EXPECT_TRUE(sound->CanPlaySound);  // "Sound" absent reads as 1
    sound->Play(sound->leftIcons);
    sound->Play(sound->profileBtn, 0.4f);
    sound->Play(sound->leftIcons);
    sound->Play(sound->spinSound);  // a clip the scene left empty
    EXPECT_EQ(AudioEngine::TakePlayedEffects(),
              (std::vector<std::string>{"leftIcons", "profileBtn", "leftIcons"}));
    EXPECT_TRUE(sound->source->isPlaying());
    sound->Stop(nullptr);
    EXPECT_FALSE(sound->source->isPlaying());

    sound->PlayLoop(sound->leftIcons);
    EXPECT_TRUE(sound->sourceForLoop->isPlaying());
    EXPECT_FALSE(sound->source->isPlaying());
    sound->StopLoop();
    EXPECT_FALSE(sound->sourceForLoop->isPlaying());
}

TEST_F(SoundManagerTest, WithCanPlaySoundFalseOnlyStopLoopStillWorks) {
    SoundManager* sound = Manager();
    sound->Play(sound->leftIcons);
    sound->PlayLoop(sound->profileBtn);
    AudioEngine::TakePlayedEffects();
    sound->CanPlaySound = false;

    sound->Play(sound->leftIcons);
    sound->Play(sound->leftIcons, 0.5f);
    sound->PlayLoop(sound->leftIcons);
    EXPECT_TRUE(AudioEngine::TakePlayedEffects().empty());
    sound->Stop(sound->leftIcons);
    EXPECT_TRUE(sound->source->isPlaying());  // Stop is silenced too
    sound->StopLoop();
    EXPECT_FALSE(sound->sourceForLoop->isPlaying());
}

TEST_F(SoundManagerTest, CanPlaySoundStartsFromTheSoundKey) {
    for (const auto& [stored, expected] : {std::pair{0, false}, {1, true}, {5, true}}) {
        PrefsKeys::Sound.Set(stored);
        SoundManager* sound = Manager();
        EXPECT_EQ(sound->CanPlaySound, expected) << stored;
        Destroy(sound->gameObject());  // as a new run would start without it
        Frames(1);
    }
}

TEST_F(SoundManagerTest, TheFirstManagerStaysAndALaterOneGoesWithItsObject) {
    SoundManager* first = Manager("First");
    first->CanPlaySound = false;  // as the menu's music button leaves it
    Ref<SoundManager> laterRef = Manager("Later");
    Ref<GameObject> laterObject = laterRef->gameObject();
    EXPECT_EQ(SoundManager::Instance(), first);
    EXPECT_FALSE(SoundManager::Instance()->CanPlaySound);  // "Sound" (absent, so 1) is not read again
    Frames(1);
    EXPECT_FALSE(laterRef);     // the later manager is gone,
    EXPECT_FALSE(laterObject);  // with its object: no load leaves one more kept object behind
    first->CanPlaySound = true;
    first->Play(first->leftIcons);
    EXPECT_TRUE(first->source->isPlaying());
    EXPECT_EQ(AudioEngine::TakePlayedEffects(), std::vector<std::string>{"leftIcons"});
}

TEST_F(SoundManagerTest, WithoutAManagerEffectsAreSilentAndOneWarningSaysSo) {
    SoundManager* none = SoundManager::Instance();
    ASSERT_NE(none, nullptr);
    none->Play(none->leftIcons);
    SoundManager::Instance()->StopLoop();
    EXPECT_TRUE(AudioEngine::TakePlayedEffects().empty());
    EXPECT_EQ(CountLogged(Log(), "No SoundManager is loaded"), 1);
}

TEST_F(SoundManagerTest, ThePrefabGivesEveryClipFieldItsClipAndWiresBothSources) {
    InstallScenes({{"Menu", R"({"nodes": [{"prefab": "Prefabs/SoundManager"}]})"}});
    LoadSceneFile("Menu");
    SoundManager* sound = SoundManager::Instance();
    ASSERT_NE(sound->gameObject(), nullptr);
    int clips = 0;
    for (const FieldInfo* field : sound->type()->AllFields()) {
        if (field->kind != std::string(FieldTraits<AudioClip*>::kind)) continue;
        ++clips;
        EXPECT_EQ(field->write(sound), Json(field->name));
    }
    EXPECT_EQ(clips, 34);
    EXPECT_EQ(sound->source->gameObject()->Path(), "/SoundManager/Source");
    EXPECT_EQ(sound->sourceForLoop->gameObject()->Path(), "/SoundManager/LoopSource");
    sound->Play(sound->zoomInBtn);
    EXPECT_EQ(AudioEngine::TakePlayedEffects(), std::vector<std::string>{"zoomInBtn"});
    EXPECT_TRUE(Log().empty());
}

TEST_F(SoundManagerTest, WithThePrefabInEverySceneTheFirstScenesSoundServesTheRun) {
    const char* scene = R"({"nodes": [{"prefab": "Prefabs/SoundManager"}, {"name": "Camera"}]})";
    InstallScenes({{"MainMenu", scene}, {"SelectionScene", scene}});
    LoadSceneFile("MainMenu");
    Frames(1);
    BGSoundScript* music = BGSoundScript::instance();
    music->LoadingSound();
    Ref<SoundManager> first = SoundManager::Instance();
    first->CanPlaySound = false;

    LoadSceneFile("SelectionScene");
    Frames(1);
    EXPECT_EQ(BGSoundScript::instance(), music);
    EXPECT_EQ(SoundManager::Instance(), first.get());
    EXPECT_FALSE(SoundManager::Instance()->CanPlaySound);
    // The first scene's sound object is the only one kept, with its two sources and its music,
    // whatever the number of loads.
    LoadSceneFile("MainMenu");
    Frames(1);
    std::vector<std::string> kept;
    for (GameObject* root : Engine::Instance().dontDestroyScene()->roots)
        kept.push_back(root->name() + ":" + std::to_string(root->transform()->childCount()));
    EXPECT_EQ(kept, (std::vector<std::string>{"SoundManager:3"}));
    EXPECT_EQ(FindObjectsOfType<SoundManager>(true).size(), 1u);
    // One music player sounds: the menu's, started in the first scene.
    int playing = 0;
    for (AudioSource* source : FindObjectsOfType<AudioSource>(true)) playing += source->isPlaying();
    EXPECT_EQ(playing, 1);
    EXPECT_TRUE(
        music->BGSound->transform()->GetChild(0)->gameObject()->GetComponent<AudioSource>()->isPlaying());
    EXPECT_TRUE(Log().empty());
}
