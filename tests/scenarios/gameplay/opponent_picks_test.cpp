// The opponent's random picks, category by category: the play scene is played headless by a scenario
// script that taps an item of every category a few times and reads the opponent's layers; every pick
// must be an item of the category's own folder and prefix, numbered 11 to 19 in a wedding event for
// the event-aware categories and 1 to 9 otherwise. Two seeds, so that the draws vary.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "headless_play.h"
#include "numbered_sprites.h"

namespace {

struct Layer {
    const char* path;    // the opponent's layer
    const char* folder;  // under "ZarnikaPNGs/Dressup/"
};

struct Category {
    const char* button;
    const char* panel;
    const char* prefix;
    bool eventAware;
    float routineWait;
    std::vector<Layer> layers;
};

const std::vector<Category> kCategories = {
    {"LehengaBtn", "Lehenga", "Lehenga_", true, 0.1f, {{"/Opponent/#0/#4", "BridalDress/"}}},
    {"FrockBtn", "Frock", "Frock_", false, 0.1f, {{"/Opponent/#0/#3", "FormelDress/"}}},
    {"SareeBtn", "Saree", "Saree_", true, 0.1f, {{"/Opponent/#0/#2", "Saree/"}}},
    {"HeelsBtn", "Heels", "Heel_", true, 0.1f, {{"/Opponent/#0/#5", "Heels/"}}},
    {"MehndiBtn",
     "Mehndi",
     "Mehndi_",
     false,
     0.3f,
     {{"/Opponent/#0/#0/#0", "Mehndi/MehndiLeft/"}, {"/Opponent/#0/#1/#0", "Mehndi/MehndiRight/"}}},
    {"BanglesBtn",
     "Bangles",
     "Bangles_",
     true,
     0.1f,
     {{"/Opponent/#0/#0/#1", "Bangles/BangleLeft/"}, {"/Opponent/#0/#1/#1", "Bangles/BangleRight/"}}},
    {"GanaBtn", "Gana", "Gana_", false, 0.1f, {{"/Opponent/#0/#0/#2", "Gana/"}}},
    {"BagBtn", "Bag", "Bag_", true, 0.1f, {{"/Opponent/#0/#1/#2", "Bag/"}}},
    {"HaarBtn", "Haar", "Haar_", false, 0.1f, {{"/Opponent/#0/#6", "Haar/"}}},
    {"DupattaBtn", "Dupatta", "Dupatta_", false, 0.1f, {{"/Opponent/#0/#8", "Dupatta/"}}},
    {"MangalSutarBtn", "MangalSutar", "MangalSutar_", false, 0.1f, {{"/Opponent/#0/#7", "MangalSutar/"}}},
    {"EarringsBtn", "Earrings", "Earrings_", true, 0.1f, {{"/Opponent/#0/#9", "Earings/"}}},
    {"NecklaceBtn", "Necklace", "Necklace_", true, 0.1f, {{"/Opponent/#0/#10", "Necklace/"}}},
    {"BindiBtn", "Bindi", "Bindi_", true, 0.1f, {{"/Opponent/#0/#11", "Bindi/"}}},
    {"HairBtn", "Hair", "Hair_", true, 0.1f, {{"/Opponent/#0/#12", "Hair/"}}},
    {"NoseRingBtn", "NoseRing", "NoseRing_", true, 0.1f, {{"/Opponent/#0/#13", "NoseRing/"}}},
    {"MangTikkaBtn", "MangTikka", "MangTikka_", false, 0.1f, {{"/Opponent/#0/#14", "MangTikka/"}}},
    // Makeup: the opponent's numbers are 1 to 9 whatever the game category.
    {"FacePowderBtn",
     "FacePowder",
     "FacePowder_",
     false,
     0.0f,
     {{"/Opponent", "SkinTones/FaceTones/"},
      {"/Opponent/#0", "SkinTones/BodyTones/"},
      {"/Opponent/#0/#0", "SkinTones/LeftHandTones/"},
      {"/Opponent/#0/#1", "SkinTones/RightHandTones/"}}},
    {"LensBtn", "Lens", "Lens_", false, 0.0f, {{"/Opponent/#0/#15/#0", "EyeLens/"}}},
    {"EyeShadowBtn", "EyeShadow", "EyeShadow_", false, 0.0f, {{"/Opponent/#0/#15/#1", "EyeShadow/"}}},
    {"LipStickBtn", "LipStick", "LipStick_", false, 0.0f, {{"/Opponent/#0/#19", "Lips/"}}},
};

constexpr int kTapsPerCategory = 3;

// The script for one game category, and what each `get` it prints must show. Outside events only the
// event-aware categories are played: the others draw from 1 to 9 in events too, which the event run
// checks.
std::string Script(bool event, std::vector<NumberedSprite>& expected) {
    std::ostringstream s;
    s << "game-set GameCategory " << (event ? "Event" : "null") << "\n"
      << "game-set EventType Haldi\n"
      << "scene GamePlay\n";
    for (const Category& c : kCategories) {
        if (!event && !c.eventAware) continue;
        const bool eventList = event && c.eventAware;
        const std::string item = std::string(c.prefix) + (eventList ? "12" : "2");
        s << "tap " << c.button << "\nwait 1.4\n";
        for (int tap = 0; tap < kTapsPerCategory; ++tap) {
            s << "tap /Canvas/BottomPanel/" << c.panel << "/Scroll/" << (eventList ? "EventItems/" : "Items/")
              << item << "\nwait " << c.routineWait + 0.05f << "\n";
            for (const Layer& layer : c.layers) {
                s << "get " << layer.path << "\n";
                expected.push_back({layer.path, std::string("ZarnikaPNGs/Dressup/") + layer.folder + c.prefix,
                                    eventList ? 11 : 1, eventList ? 19 : 9});
            }
        }
    }
    return s.str();
}

class OpponentPicks : public ::testing::TestWithParam<int> {};

TEST_P(OpponentPicks, ComeFromTheCategorysRangeInAndOutsideEvents) {
    for (bool event : {false, true}) {
        SCOPED_TRACE(event ? "wedding event" : "no event");
        std::vector<NumberedSprite> expected;
        const std::vector<std::string> lines =
            PlayHeadless(BD_GAME, Script(event, expected), GetParam(), "opponent_picks");
        ASSERT_NO_FATAL_FAILURE(ExpectNumberedSprites(lines, expected));
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, OpponentPicks, ::testing::Values(1, 2));

}  // namespace
