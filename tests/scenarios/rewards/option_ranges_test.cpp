// The mini game's options over many turns: several whole games are played headless, and at every turn
// the right option must be one of entries 0 to 4 of the turn's list (items 1 to 5) and the left one
// one of entries 5 to 9 (items 6 to 10). Two seeds, so that the draws vary.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "headless_play.h"
#include "numbered_sprites.h"

namespace {

// The thumbnails each turn offers, in turn order: dress stage, then makeup stage.
const char* const kTurns[] = {
    "Thumbs/BridalDress/Lehenga_", "Thumbs/Heels/Heel_",      "Thumbs/Hair/Hair_",
    "Thumbs/Mehndi/Mehndi_",       "Thumbs/Bangles/Bangles_", "Thumbs/EyeShadow/EyeShadow_",
    "Thumbs/Necklace/Necklace_",   "Thumbs/Bindi/Bindi_",     "Thumbs/Lips/LipStick_"};
constexpr int kGames = 4;

// Each game takes the left option at every turn; between the stages it waits out the ad break.
std::string Script(std::vector<NumberedSprite>& expected) {
    std::ostringstream s;
    for (int game = 0; game < kGames; ++game) {
        s << "scene LeftRight\nwait 2\n";
        for (int turn = 0; turn < 9; ++turn) {
            s << "get /rightBtn/Option\nget /leftBtn/Option\ntap /leftBtn\n"
              << (turn == 4 ? "wait 3.2\n" : "wait 1.6\n");
            expected.push_back({"/rightBtn/Option", kTurns[turn], 1, 5});
            expected.push_back({"/leftBtn/Option", kTurns[turn], 6, 10});
        }
    }
    return s.str();
}

class OptionRanges : public ::testing::TestWithParam<int> {};

TEST_P(OptionRanges, RightComesFromTheFirstHalfOfTheListAndLeftFromTheSecond) {
    std::vector<NumberedSprite> expected;
    const std::vector<std::string> lines =
        PlayHeadless(BD_GAME, Script(expected), GetParam(), "option_ranges");
    ExpectNumberedSprites(lines, expected);
}

INSTANTIATE_TEST_SUITE_P(Seeds, OptionRanges, ::testing::Values(1, 2));

}  // namespace
