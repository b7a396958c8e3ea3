// What the watch-ad rewards keep from one launch of the game to the next: each case plays several runs
// of the real game on one data folder. An item unlocked by its own ad is still unlocked when the game
// is started again, and the gift's tap count carries on, so that the first tap of a run offers an ad
// only when the count left by the runs before is even.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "headless_play.h"

namespace {

using nlohmann::json;

const std::string kVenues = "/Canvas/BottomPanel/BG/Scroll/Items/";

// The play scene's background panel, open.
const std::string kOpenVenues = "scene GamePlay\nwait 4\ntap BGBtn\nwait 1.5\n";

json Line(const std::vector<std::string>& lines, size_t i) {
    return i < lines.size() ? json::parse(lines[i]) : json{};
}

TEST(Restart, AVenueUnlockedByItsAdIsStillUnlockedInTheNextRun) {
    const auto runs = PlayHeadlessRuns(BD_GAME,
                                       {"ads rewarded ready\n" + kOpenVenues + "tap " + kVenues +
                                            "MarigoldGarden/Lock\nwait 1.05\nprefs get MarigoldGarden\n",
                                        kOpenVenues + "get " + kVenues + "MarigoldGarden\nget " + kVenues +
                                            "MarigoldGarden/Lock\nget " + kVenues + "PalaceCourtyard/Lock\n"},
                                       1, "restart_unlock");
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(Line(runs[0], 0).value("int", 0), 1) << (runs[0].empty() ? "" : runs[0].front());
    ASSERT_EQ(runs[1].size(), 3u);
    EXPECT_TRUE(Line(runs[1], 0)["button"].value("enabled", false)) << runs[1][0];
    EXPECT_FALSE(Line(runs[1], 1).value("activeSelf", true)) << runs[1][1];
    EXPECT_TRUE(Line(runs[1], 2).value("activeSelf", false)) << "the other venue was never unlocked";
}

TEST(Restart, TheGiftsTapCountCarriesOnFromRunToRun) {
    // The ad, once shown, stays on screen, so the gift keeps the scale its tap gave it: an even count
    // shows it at 2 with an ad on screen, an odd one hides it and shows none.
    const std::string run =
        "ads rewarded manual\nscene MainMenu\nwait 4\ntap /Canvas/Gift\nget /Canvas/Gift\nframes 2\nads?\n";
    const auto runs = PlayHeadlessRuns(BD_GAME, {run, run, run}, 1, "restart_gift");
    ASSERT_EQ(runs.size(), 3u);
    const float scales[] = {2, 0, 2};
    for (size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE("run " + std::to_string(i + 1));
        ASSERT_EQ(runs[i].size(), 2u);
        EXPECT_EQ(Line(runs[i], 0)["localScale"][0].get<float>(), scales[i]) << runs[i][0];
        const json ads = Line(runs[i], 1)["ads"];
        EXPECT_EQ(ads["showing"].is_string(), scales[i] > 0) << runs[i][1];
    }
}

}  // namespace
