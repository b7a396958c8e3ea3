// The screens a player meets on the routes through the game, each with the test banner at the bottom
// (shown from the splash on): every button the screen offers can be pressed at its centre, no part of
// it lies under the banner, and no two of them overlap.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "headless_play.h"

using Json = nlohmann::ordered_json;

namespace {
struct Screen {
    const char* name;
    std::string route;  // script lines that bring the screen up
    // The panel open over the screen: only its buttons are offered (those under it are covered).
    std::string layer;
};

void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.name;
}

// The splash shows the banner and leads to the main menu after 5 s.
const std::string kLaunch = "scene Splash\nwait 5.2\n";
const std::string kMenu = kLaunch + "wait 3.9\n";
const std::string kModes = kLaunch + "scene SelectionScene\nwait 5\n";
const std::string kPlay = kModes + "tap VersusSelection\nwait 14.5\n";

std::string Dressed() {
    std::string script = kPlay;
    const char* outfit[][2] = {{"Lehenga", "Lehenga_3"},   {"Heels", "Heel_2"},
                               {"Bangles", "Bangles_4"},   {"Mehndi", "Mehndi_2"},
                               {"Haar", "Haar_5"},         {"Bag", "Bag_1"},
                               {"Earrings", "Earrings_6"}, {"MangalSutar", "MangalSutar_3"}};
    const char* makeup[][2] = {{"Lens", "Lens_2"},
                               {"LipStick", "LipStick_4"},
                               {"FacePowder", "FacePowder_3"},
                               {"Hair", "Hair_5"},
                               {"NoseRing", "NoseRing_2"}};
    const auto choose = [&script](const char* category, const char* item) {
        script += std::string("tap ") + category + "Btn\nwait 1.5\ntap /Canvas/BottomPanel/" + category +
                  "/Scroll/Items/" + item + "\n";
    };
    for (const auto& [category, item] : outfit) choose(category, item);
    script += "tap /Canvas/DressUpBar/MakeUpBtn\nwait 3.5\n";
    for (const auto& [category, item] : makeup) choose(category, item);
    return script + "wait 1\n";
}

// Five dress turns, the ad break, four makeup turns, then the win panel.
std::string MiniGameWon() {
    return kModes +
           "tap @ModeSelection.moddeSelection/#8\nwait 12\n"
           "tap /leftBtn\nwait 1.6\ntap /leftBtn\nwait 1.6\ntap /rightBtn\nwait 1.2\ntap /rightBtn\nwait "
           "1.6\n"
           "tap /leftBtn\nwait 1.6\ntap /leftBtn\nwait 4.7\n"
           "tap /leftBtn\nwait 1.6\ntap /leftBtn\nwait 1.6\ntap /leftBtn\nwait 1.6\ntap /leftBtn\nwait 4.2\n";
}

std::vector<Screen> Screens() {
    const std::string preview = Dressed() + "tap /Canvas/HUD/Submit\nwait 1.2\n";
    const std::string result = preview + "tap /Canvas/HUD/SubmitNew\nwait 51.9\n";
    return {
        {"MainMenu", kMenu, ""},
        {"ProfileEditor", kMenu + "tap /Canvas/Profile\nwait 0.6\n", "/Canvas/ProfilePanel"},
        {"Wheel", kMenu + "tap /Canvas/SpinBtn\nwait 1.5\n", "/Canvas/FortuneWheel"},
        {"GemOffer", kMenu + "tap /Canvas/GemBar/Plus\nwait 0.6\n", "/Canvas/GemOffer"},
        {"ModeSelection", kModes, ""},
        {"WeddingEvents", kModes + "tap @ModeSelection.moddeSelection/#0\nwait 0.7\n", "/Canvas/EventPanel"},
        {"PlaySceneWithAPanel", kPlay + "tap LehengaBtn\nwait 1.5\n", ""},
        {"Preview", preview, ""},
        {"MatchResult", result, ""},
        {"RewardScreen", result + "tap /Canvas/Next\nwait 3\n", ""},
        {"MiniGameWinPanel", MiniGameWon(), ""},
    };
}

std::vector<Json> Play(const std::string& script, const std::string& tag) {
    std::vector<Json> lines;
    for (const std::string& line : PlayHeadless(BD_GAME, script, 1, tag)) lines.push_back(Json::parse(line));
    return lines;
}

struct Box {
    float x, y, w, h;
    bool Overlaps(const Box& o) const { return o.x < x + w && x < o.x + o.w && o.y < y + h && y < o.y + o.h; }
};

std::string Point(float x, float y) {
    return "hit? " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

class ScreenLayout : public ::testing::TestWithParam<Screen> {};
}  // namespace

TEST_P(ScreenLayout, EveryButtonOnTheScreenCanBePressedAndNoneLiesUnderTheBannerOrAnother) {
    const Screen& screen = GetParam();
    const std::vector<Json> listed = Play(screen.route + "ads?\nbuttons?\n", "layout_list");
    ASSERT_EQ(listed.size(), 2u) << (listed.empty() ? Json() : listed.back());
    ASSERT_EQ(listed[0]["ads"]["banner"]["shown"], true) << "the banner is not on screen";

    // The buttons the screen offers: enabled, on the screen and on the open panel, if any.
    struct Offered {
        std::string path;
        Box box;
    };
    std::vector<Offered> offered;
    for (const Json& b : listed[1]["buttons"]) {
        const std::string path = b["path"];
        if (!b["enabled"].get<bool>() || b["visibleRect"].is_null()) continue;
        if (!screen.layer.empty() && path.rfind(screen.layer + "/", 0) != 0) continue;
        const Json& r = b["visibleRect"];
        offered.push_back(
            {path, {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()}});
    }
    ASSERT_FALSE(offered.empty()) << "the route did not reach a screen with buttons";

    // Each one pressed at its centre, and probed 2 px inside its corners for the banner.
    std::string probes = screen.route;
    for (const Offered& o : offered) {
        const Box& b = o.box;
        probes += Point(b.x + b.w / 2, b.y + b.h / 2);
        for (float x : {b.x + 2, b.x + b.w - 2})
            for (float y : {b.y + 2, b.y + b.h - 2}) probes += Point(x, y);
    }
    const std::vector<Json> hits = Play(probes, "layout_hits");
    ASSERT_EQ(hits.size(), offered.size() * 5) << (hits.empty() ? Json() : hits.back());
    for (size_t i = 0; i < offered.size(); ++i) {
        EXPECT_EQ(hits[i * 5], Json::parse(R"({"hit": ")" + offered[i].path + R"(", "ad": false})"))
            << offered[i].path << " at its centre";
        for (size_t corner = 1; corner < 5; ++corner)
            EXPECT_EQ(hits[i * 5 + corner]["ad"], false) << offered[i].path << " lies under the banner";
    }

    for (size_t i = 0; i < offered.size(); ++i)
        for (size_t j = i + 1; j < offered.size(); ++j)
            EXPECT_FALSE(offered[i].box.Overlaps(offered[j].box))
                << offered[i].path << " overlaps " << offered[j].path;
}

INSTANTIATE_TEST_SUITE_P(Routes, ScreenLayout, ::testing::ValuesIn(Screens()),
                         [](const ::testing::TestParamInfo<Screen>& info) { return info.param.name; });
