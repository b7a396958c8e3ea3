// The scoring on the real play scene: which categories score, the ranges of the totals, the earrings
// layer's rest scale, and the score texts counting through every integer.
#include <set>

#include "Script/Utility/GameManager.h"
#include "core/game_object.h"
#include "core/random.h"
#include "match_fixture.h"
#include "ui/canvas_space.h"
#include "ui/text.h"

namespace {

using GM = GameManager;

struct Chosen {
    const char* what;
    std::vector<GM::Name GM::*> fields;
    int oursLo, oursHi, theirsLo, theirsHi;
    float seconds;  // until FinalResult starts
};

std::string ScoreText(GameObject* box) {
    return box->transform()->GetChild(0)->gameObject()->GetComponent<Text>()->text;
}

// Only the five scored categories count; the player gets 10 to 14 in each, the opponent 5 to 9
// (0 to 9 for the long necklace). Each scored category takes 1.6 s, the closing pause 0.5 s. Several
// seeds, so that the draws vary.
TEST_F(MatchTest, TheTotalsFollowTheChosenScoredCategories) {
    const Chosen cases[] = {
        {"none of the five (a lehenga and bangles)", {&GM::LehengaName, &GM::BanglesName}, 0, 0, 0, 0, 0.5f},
        {"only the long necklace", {&GM::HaarName}, 10, 14, 0, 9, 2.1f},
        {"all five",
         {&GM::HeelsName, &GM::HaarName, &GM::BagsName, &GM::EarringsName, &GM::MangalSutarName},
         50,
         70,
         20,
         45,
         8.5f},
    };
    for (const Chosen& c : cases)
        for (uint32_t seed : {1u, 2u, 3u, 4u}) {
            SCOPED_TRACE(std::string(c.what) + ", seed " + std::to_string(seed));
            LoadGamePlay();
            Random::InitState(seed);
            for (auto field : c.fields) GameManager::Instance()->*field = "Chosen_1";
            scene->StartCoroutine(scene->ProgressChecking());
            Seconds(c.seconds - 0.05f);
            const auto before = Log();
            EXPECT_EQ(std::count(before.begin(), before.end(), "inFinalResult"), 0);
            Seconds(0.1f);
            EXPECT_GE(scene->ourScore, c.oursLo);
            EXPECT_LE(scene->ourScore, c.oursHi);
            EXPECT_GE(scene->randomScore, c.theirsLo);
            EXPECT_LE(scene->randomScore, c.theirsHi);
            const auto log = Log();
            EXPECT_EQ(std::count(log.begin(), log.end(), "inFinalResult"), 1);
        }
}

// The earrings pop to 0.4 and come back to their rest scale 0.2272399, not to 1; the score texts show
// every integer from 0 up to each total and end on it.
TEST_F(MatchTest, LayersComeBackToTheirRestScaleAndScoresCountThroughEveryInteger) {
    LoadGamePlay();
    for (auto field : {&GM::HeelsName, &GM::HaarName, &GM::BagsName, &GM::EarringsName, &GM::MangalSutarName})
        GameManager::Instance()->*field = "Chosen_1";
    GameObject* earrings = scene->charObj->transform()->GetChild(0)->GetChild(9)->gameObject();
    scene->StartCoroutine(scene->ProgressChecking());
    std::set<int> ours, theirs;
    float largestEarrings = 0;
    for (int frame = 0; frame < 8 * 60; ++frame) {
        Frames(1);
        ours.insert(std::stoi(ScoreText(scene->score1)));
        theirs.insert(std::stoi(ScoreText(scene->score2)));
        largestEarrings = std::max(largestEarrings, earrings->transform()->localScale().x);
    }
    EXPECT_NEAR(largestEarrings, 0.4f, 0.03f);  // OutBack overshoots a little
    EXPECT_NEAR(earrings->transform()->localScale().x, 0.2272399f, 1e-5);
    EXPECT_EQ(ScoreText(scene->score1), std::to_string(scene->ourScore));
    EXPECT_EQ(ScoreText(scene->score2), std::to_string(scene->randomScore));
    for (int v = 0; v <= scene->ourScore; ++v)
        EXPECT_TRUE(ours.count(v)) << "the player's score skipped " << v;
    for (int v = 0; v <= scene->randomScore; ++v)
        EXPECT_TRUE(theirs.count(v)) << "the opponent's score skipped " << v;
}

// The sparkles start on the scored layer of each bride (world) and land on the score texts of the
// score boxes (UI), where the screen shows them.
TEST_F(MatchTest, SparklesFlyFromEachBridesLayerToHerScoreBox) {
    LoadGamePlay();
    GameManager::Instance()->HeelsName = "Heel_2";
    for (auto [box, marker] :
         {std::pair{scene->score1, scene->dummyscore1}, {scene->score2, scene->dummyscore2}}) {
        Vector3 at = box->transform()->position();
        at.y = marker->transform()->position().y;
        box->transform()->SetPosition(at);
    }
    scene->StartCoroutine(scene->ProgressChecking());
    Frames(1);
    const Vector3 ourHeels = scene->charObj->transform()->GetChild(0)->GetChild(5)->position();
    EXPECT_NEAR(scene->progressParticles->transform()->position().x, ourHeels.x, 1.0f);
    Seconds(0.62f);
    for (auto [sparkles, box] :
         {std::pair{scene->progressParticles, scene->score1}, {scene->progressParticles2, scene->score2}}) {
        const Vector3 text = box->transform()->GetChild(0)->position();
        const auto landed = CanvasSpace::WorldToCanvas(sparkles->transform()->position());
        ASSERT_TRUE(landed.has_value());
        EXPECT_NEAR(landed->x, text.x, 1.0f) << box->name();
        EXPECT_NEAR(landed->y, text.y, 1.0f) << box->name();
    }
}

}  // namespace
