// "Save the look" on the real play scene, with a home folder of the test's own: the picture lands in
// the pictures folder's "Bridal Duel" folder, never over an earlier one, is a full frame of the bride
// and not one flat colour, and the log says where it went.
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <set>

#include "../support/file_size_limit.h"
#include "Scripts/DressUp_Scene_Rig.h"
#include "match_fixture.h"
#include "resources/png_decode.h"
#include "ui/text.h"

namespace fs = std::filesystem;

namespace {

class SaveLookTest : public MatchTest {
  protected:
    void SetUp() override {
        MatchTest::SetUp();
        home = fs::temp_directory_path() / ("bd_save_look_home_" + std::to_string(getpid()));
        fs::remove_all(home);
        fs::create_directories(home);
        for (const char* name : {"HOME", "XDG_CONFIG_HOME"})
            if (const char* value = std::getenv(name)) saved.emplace_back(name, value);
        setenv("HOME", home.c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
    }
    void TearDown() override {
        unsetenv("XDG_CONFIG_HOME");
        for (const auto& [name, value] : saved) setenv(name.c_str(), value.c_str(), 1);
        fs::remove_all(home);
        MatchTest::TearDown();
    }

    // The path the log names after "Look saved: ", or empty.
    static std::string SavedPath(const std::vector<std::string>& log) {
        for (const std::string& line : log)
            if (line.rfind("Look saved: ", 0) == 0) return line.substr(12);
        return {};
    }

    static bool Logged(const std::vector<std::string>& log, const std::string& part) {
        for (const std::string& line : log)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    static void ExpectAPictureOfTheBride(const fs::path& file) {
        const DecodedPicture picture = DecodePngFile(file.string());
        ASSERT_TRUE(picture.Fits(540, 960)) << file;
        std::set<uint32_t> colours;
        for (size_t i = 0; i + 3 < picture.rgba.size(); i += 4 * 97)
            colours.insert(uint32_t(picture.rgba[i]) << 16 | uint32_t(picture.rgba[i + 1]) << 8 |
                           picture.rgba[i + 2]);
        EXPECT_GT(colours.size(), 50u) << "the picture is nearly one colour: " << file;
    }

    fs::path home;
    std::vector<std::pair<std::string, std::string>> saved;
};

TEST_F(SaveLookTest, TwoSavesMakeTwoPicturesInThePicturesFolder) {
    LoadGamePlay();
    Seconds(3);  // the bride has risen into view
    scene->SaveLook();
    const std::string first = SavedPath(Log());
    // Dressed between the two: the second picture shows her lehenga.
    GameObject* lehenga = DressUpRig::Layer(scene->charObj, DressUpRig::kLehenga);
    DressUpRig::SetSprite(lehenga, "ZarnikaPNGs/Dressup/BridalDress/Lehenga_3");
    DressUpRig::SetSpriteEnabled(lehenga, true);
    scene->SaveLook();
    const std::string second = SavedPath(Log());
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_NE(first, second);
    EXPECT_EQ(fs::path(first).parent_path(), home / "Pictures" / "Bridal Duel");
    EXPECT_EQ(fs::path(second).parent_path(), home / "Pictures" / "Bridal Duel");
    ExpectAPictureOfTheBride(first);
    ExpectAPictureOfTheBride(second);
    const DecodedPicture undressed = DecodePngFile(first), dressed = DecodePngFile(second);
    ASSERT_EQ(undressed.rgba.size(), dressed.rgba.size());
    size_t changed = 0;
    for (size_t i = 0; i < dressed.rgba.size(); i += 4)
        changed += dressed.rgba[i] != undressed.rgba[i] || dressed.rgba[i + 1] != undressed.rgba[i + 1];
    EXPECT_GT(changed, dressed.rgba.size() / 4 / 20) << "the lehenga is not in the picture";
}

// After a match both brides pose side by side for the picture; the scene does not move.
TEST_F(SaveLookTest, AConfiguredPicturesFolderIsUsedAndAMatchPictureLeavesTheSceneAsItWas) {
    fs::create_directories(home / ".config");
    std::ofstream(home / ".config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    LoadGamePlay();
    scene->VS = true;
    const Vector3 opponent = scene->randomChar->transform()->localPosition();
    scene->SaveLook();
    const std::string file = SavedPath(Log());
    EXPECT_EQ(fs::path(file).parent_path(), home / "Bilder" / "Bridal Duel");
    ExpectAPictureOfTheBride(file);
    EXPECT_EQ(scene->randomChar->transform()->localPosition().x, opponent.x);
}

// A full disk: no picture and no empty file is left, the log says why, and a note under the button
// tells the player; the next save that fits writes the picture and takes the note away.
TEST_F(SaveLookTest, APictureThatCannotBeWrittenIsReportedAndLeavesNoFile) {
    LoadGamePlay();
    const fs::path folder = home / "Pictures" / "Bridal Duel";
    GameObject* note = scene->rewardScreen->transform()->Find("SaveLook/Note")->gameObject();
    {
        FileSizeLimit full(4096);
        scene->SaveLook();
    }
    const auto log = Log();
    EXPECT_TRUE(SavedPath(log).empty());
    EXPECT_TRUE(Logged(log, "The look was not saved: cannot write the screenshot "));
    EXPECT_TRUE(Logged(log, "File too large"));
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_TRUE(note->activeSelf());
    EXPECT_EQ(note->transform()->GetChild(0)->gameObject()->GetComponent<Text>()->text,
              "THE LOOK WAS NOT SAVED");

    scene->SaveLook();
    const std::string file = SavedPath(Log());
    ASSERT_FALSE(file.empty());
    ExpectAPictureOfTheBride(file);
    EXPECT_FALSE(note->activeSelf());
}

}  // namespace
