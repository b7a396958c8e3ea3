// The music switcher's tracks and the "Music" key, a second switcher arriving with a scene, and the
// "s_bg" player.
#include "Script/Utility/BgSoundScript.h"
#include "Scripts/BGSoundScript.h"
#include "Scripts/PrefsKeys.h"
#include "audio/audio_engine.h"
#include "audio/audio_source.h"
#include "game_state_fixture.h"

namespace {
// The fixture builds switchers whose players sit in one fixed order: menu 0, play scene 1, versus
// 2. Flags and Shown both report in that order, so one expected vector can be compared with
// either.
class BGSoundTest : public GameStateTest {
  protected:
    // A switcher whose BGSound holds the menu, play-scene and versus players, all hidden.
    BGSoundScript* Switcher(const std::string& name = "BGSound") {
        GameObject* go = Node(name);
        for (const char* track : {"music_menu", "music_play", "music_versus"}) {
            GameObject* player = Node(track, go);
            // Hidden before the source is added, so no player can sound until a switch shows it.
            player->SetActive(false);
            auto* source = player->AddComponent<AudioSource>();
            source->clip = AudioEngine::LoadClip(track);
            source->loop = true;
        }
        auto* music = go->AddComponent<BGSoundScript>();
        // The switcher's own object serves as the parent of the players, which is why Shown finds
        // them as children 0 to 2 of BGSound.
        music->BGSound = go;
        return music;
    }
    // Which players are shown, and which of them sound.
    static std::vector<bool> Shown(BGSoundScript* music) {
        // Besides collecting the active states, this checks for each player that it sounds exactly
        // when it is active; a mismatch is reported with the player's index.
        std::vector<bool> shown;
        for (int i = 0; i < 3; ++i) {
            GameObject* player = music->BGSound->transform()->GetChild(i)->gameObject();
            shown.push_back(player->activeSelf());
            EXPECT_EQ(player->GetComponent<AudioSource>()->isPlaying(), player->activeSelf()) << i;
        }
        return shown;
    }
    static std::vector<bool> Flags(BGSoundScript* m) {
        return {m->isPlayingLoading, m->isPlayingGameplay, m->isPlayingVsScene};
    }
};

using Switch = void (BGSoundScript::*)();
// One switch and the track it should select; track is the expected result of both Flags and Shown
// while music is allowed.
struct SwitchCase {
    const char* name;
    Switch op;
    std::vector<bool> track;
};
const std::vector<SwitchCase> kSwitches = {
    {"LoadingSound", &BGSoundScript::LoadingSound, {true, false, false}},
    {"GamePlaySound", &BGSoundScript::GamePlaySound, {false, true, false}},
    {"VSSceneSound", &BGSoundScript::VSSceneSound, {false, false, true}},
};
}  // namespace

// The switches run one after another on the same switcher, so each case also proves that the
// previous player was hidden: after LoadingSound gives {true, false, false}, GamePlaySound must
// give {false, true, false}.
TEST_F(BGSoundTest, EachSwitchShowsOnlyItsPlayerWhenMusicIsAllowed) {
    BGSoundScript* music = Switcher();
    EXPECT_EQ(BGSoundScript::instance(), music);
    for (const SwitchCase& c : kSwitches) {
        (music->*c.op)();
        EXPECT_EQ(Flags(music), c.track) << c.name;
        EXPECT_EQ(Shown(music), c.track) << c.name;
    }
}

TEST_F(BGSoundTest, WithMusicZeroTheSwitchesOnlyRecordTheTrackAndPlayMusicShowsIt) {
    // Set before the switches are called, since they are the ones that consult the key.
    PrefsKeys::Music.Set(0);
    BGSoundScript* music = Switcher();
    for (const SwitchCase& c : kSwitches) {
        (music->*c.op)();
        EXPECT_EQ(Flags(music), c.track) << c.name;
        EXPECT_EQ(Shown(music), (std::vector<bool>{false, false, false})) << c.name;
    }
    music->PlayMusic();  // does not read "Music"
    // VSSceneSound was the last switch in the table, so the versus track is the one recorded.
    EXPECT_EQ(Shown(music), (std::vector<bool>{false, false, true}));
}

TEST_F(BGSoundTest, StopMusicHidesEveryPlayerAndPlayMusicBringsTheTrackBack) {
    BGSoundScript* music = Switcher();
    music->LoadingSound();
    music->StopMusic();
    EXPECT_EQ(Shown(music), (std::vector<bool>{false, false, false}));
    // The flags outlive the stop; they are what lets PlayMusic find the menu track again.
    EXPECT_EQ(Flags(music), (std::vector<bool>{true, false, false}));
    music->PlayMusic();
    EXPECT_EQ(Shown(music), (std::vector<bool>{true, false, false}));

    // PlayMusic hides nothing.
    music->BGSound->transform()->GetChild(2)->gameObject()->SetActive(true);
    // The versus player was shown by hand while the flags still name the menu, so both stay
    // active.
    music->PlayMusic();
    EXPECT_EQ(Shown(music), (std::vector<bool>{true, false, true}));
}

TEST_F(BGSoundTest, ASecondSwitcherIsDestroyedAtOnceAndTheFirstPlaysOnThroughTheLoad) {
    BGSoundScript* first = nullptr;
    LoadScene("MainMenu", [&] { first = Switcher(); });
    first->LoadingSound();
    Ref<BGSoundScript> second;
    // A Ref, because it is tested again after its object has been destroyed.
    Ref<GameObject> secondObject;
    LoadScene("GamePlay", [&] {
        second = Switcher();
        secondObject = second->gameObject();
        // Its own menu player would start with the scene, were the switcher kept.
        secondObject->transform()->GetChild(0)->gameObject()->SetActive(true);
    });
    // Checked before another frame runs: the rejected object still exists but is already inactive,
    // which keeps its menu player silent although that child itself was set active.
    ASSERT_TRUE(secondObject);
    EXPECT_FALSE(secondObject->activeSelf());
    EXPECT_FALSE(
        secondObject->transform()->GetChild(0)->gameObject()->GetComponent<AudioSource>()->isPlaying());
    Frames(1);
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(BGSoundScript::instance(), first);
    EXPECT_EQ(Shown(first), (std::vector<bool>{true, false, false}));
}

TEST_F(BGSoundTest, WithoutASwitcherTheSwitchesDoNothingAndOneWarningSaysSo) {
    // instance() can be called on with no switcher loaded; the two calls below share a single
    // warning.
    BGSoundScript::instance()->GamePlaySound();
    BGSoundScript::instance()->PlayMusic();
    EXPECT_EQ(CountLogged(Log(), "No BGSoundScript is loaded"), 1);
}

TEST_F(BGSoundTest, SBgPlayerStartsWithItsSceneAndTheScriptSurvives) {
    Ref<AudioSource> bg;
    Ref<GameObject> keeper;
    LoadScene("MainMenu", [&] {
        bg = Node("s_bg")->AddComponent<AudioSource>();
        bg->clip = AudioEngine::LoadClip("s_bg");
        // With this off, the sound heard after the first frame must come from the script and not
        // from the source itself.
        bg->playOnAwake = false;
        bg->loop = true;
        (keeper = Node("Music"))->AddComponent<BgSoundScript>();
    });
    EXPECT_FALSE(bg->isPlaying());
    Frames(1);
    EXPECT_TRUE(bg->isPlaying());
    LoadScene("GamePlay", [] {});
    EXPECT_TRUE(keeper);
    EXPECT_FALSE(bg);  // the player itself belongs to its scene
}

TEST_F(BGSoundTest, SBgPlayerMissingIsLogged) {
    LoadScene("MainMenu", [&] { Node("Music")->AddComponent<BgSoundScript>(); });
    Frames(1);
    EXPECT_TRUE(Logged(Log(), "BgSoundScript: no active scene object \"s_bg\" with an audio source"));
}

// The second round shows that the warning is armed again: a switcher that was loaded and then
// destroyed leads to a new warning.
TEST_F(BGSoundTest, WithoutASwitcherTheSilentOneWarnsOnceEachTimeALoadedOneHasGone) {
    for (int round = 0; round < 2; ++round) {
        BGSoundScript* music = Switcher();
        EXPECT_EQ(BGSoundScript::instance(), music);
        Destroy(music->gameObject());
        Frames(1);
        // Drops the lines logged so far, so that the count below covers this round alone.
        Log();
        BGSoundScript* silent = BGSoundScript::instance();
        EXPECT_NE(silent, music);
        silent->GamePlaySound();
        EXPECT_EQ(BGSoundScript::instance(), silent);
        EXPECT_EQ(CountLogged(Log(), "No BGSoundScript is loaded; there is no music"), 1) << round;
    }
}
