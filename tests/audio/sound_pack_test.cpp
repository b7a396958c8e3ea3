// The generated sound pack: complete, readable, audible, of sensible lengths, seamless loops, and
// the same on every run of the generator.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "../storage/temp_dir.h"
#include "pack_files.h"

namespace {
// The sound manager's clip fields, in declaration order.
const std::vector<std::string> kClipFields = {
    "profilepanelAppear",
    "profilepanelDisappear",
    "playbtnAppear",
    "playbtn",
    "bottomBtnsinMainMenu",
    "profileBtn",
    "selectionPanelsAppear",
    "vscharsCollide",
    "vsScreensMerge",
    "modeSelection",
    "logoApear",
    "leftIcons",
    "rightIcons",
    "avatarSelection",
    "charAppear",
    "charZoomIN",
    "claimBtn",
    "bottomPanelBtns",
    "actionCompleted",
    "levelUp",
    "scoreboxAppear",
    "scoreboxDisappear",
    "rewardCoinsAppear",
    "scoreCalculate",
    "scoreAchieved",
    "timerAppear",
    "timerDisappear",
    "charappearattheEnd",
    "vsiconAppear",
    "currentStatus",
    "rewardiconAppear",
    "ModeSelectionPanels",
    "zoomInBtn",
    "spinSound",
};

// The mini game's audio sources and the canvas painter's brush.
const std::vector<std::string> kSceneEffects = {"s_btn", "s_win", "s_score", "brush"};

// The music switcher's three players (menu, play scene, versus) and the "s_bg" player.
const std::vector<std::string> kMusic = {"music_menu", "music_play", "music_versus", "s_bg"};

double Rms(const std::vector<int16_t>& s) {
    double sum = 0.0;
    for (int16_t v : s) sum += static_cast<double>(v) * v;
    return std::sqrt(sum / s.size()) / 32768.0;
}

// The largest step from one sample to the next among samples [from, to).
int LargestStep(const std::vector<int16_t>& s, std::size_t from, std::size_t to) {
    int largest = 0;
    for (std::size_t i = from + 1; i < to; ++i) largest = std::max(largest, std::abs(s[i] - s[i - 1]));
    return largest;
}
}  // namespace

TEST(SoundPack, ManifestListsEveryClipFieldInOrderThenSceneEffectsThenMusic) {
    const std::vector<ManifestEntry> manifest = ReadManifest(kSoundDir);
    std::vector<std::string> effects, music;
    for (const ManifestEntry& entry : manifest) (entry.music ? music : effects).push_back(entry.name);
    ASSERT_EQ(kClipFields.size(), 34u);
    std::vector<std::string> expected = kClipFields;
    expected.insert(expected.end(), kSceneEffects.begin(), kSceneEffects.end());
    EXPECT_EQ(effects, expected);
    EXPECT_EQ(music, kMusic);
}

TEST(SoundPack, EveryClipIsAnAudibleMonoWavOfSensibleLength) {
    const std::vector<ManifestEntry> manifest = ReadManifest(kSoundDir);
    ASSERT_FALSE(manifest.empty());
    for (const ManifestEntry& entry : manifest) {
        SCOPED_TRACE(entry.name);
        const auto wav = ReadWav(kSoundDir / (entry.name + ".wav"));
        ASSERT_TRUE(wav) << SDL_GetError();
        EXPECT_EQ(wav->format.format, AUDIO_S16LSB);
        EXPECT_EQ(wav->format.channels, 1);
        EXPECT_TRUE(wav->format.freq == 44100 || wav->format.freq == 22050) << wav->format.freq;
        ASSERT_FALSE(wav->samples.empty());
        EXPECT_GT(Rms(wav->samples), 0.02);
        if (entry.music) {
            EXPECT_GE(wav->seconds(), 15.0);
            EXPECT_LE(wav->seconds(), 30.0);
        } else {
            EXPECT_GE(wav->seconds(), 0.03);
            EXPECT_LE(wav->seconds(), 5.0);
        }
    }
}

TEST(SoundPack, MusicLoopsWithoutAClickAtTheSeam) {
    for (const std::string& name : kMusic) {
        SCOPED_TRACE(name);
        const auto wav = ReadWav(kSoundDir / (name + ".wav"));
        ASSERT_TRUE(wav && wav->samples.size() > 1);
        // Going from the last sample back to the first is no bigger a step than the music took in
        // the 10 ms before; a note cut off at the loop point would jump.
        const std::vector<int16_t>& s = wav->samples;
        const std::size_t window = static_cast<std::size_t>(wav->format.freq) / 100;
        ASSERT_GT(s.size(), window);
        EXPECT_LE(std::abs(s.front() - s.back()), LargestStep(s, s.size() - window, s.size()));
    }
}

TEST(SoundPack, GeneratorWritesTheSameBytesEveryRun) {
    const TempDir temp;
    const std::filesystem::path again = temp.path() / "again";
    const std::string command = std::string("\"") + BD_SOUNDGEN + "\" \"" + again.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (const ManifestEntry& entry : ReadManifest(kSoundDir)) {
        SCOPED_TRACE(entry.name);
        const auto read = [](const std::filesystem::path& path) {
            std::ifstream file(path, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(file), {});
        };
        const std::string built = read(kSoundDir / (entry.name + ".wav"));
        EXPECT_FALSE(built.empty());
        EXPECT_TRUE(built == read(again / (entry.name + ".wav")));
    }
    std::filesystem::remove_all(again);
}
