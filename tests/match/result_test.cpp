// The result and the rewards on the real play scene: the banner for a win, a loss and a tie, the reward
// tiers, and a claim that pays once.
#include "Scripts/PrefsKeys.h"
#include "core/game_object.h"
#include "core/scene_manager.h"
#include "match_fixture.h"
#include "render/sprite_renderer.h"
#include "sdk/test_ads.h"
#include "ui/button.h"
#include "ui/canvas_space.h"
#include "ui/text.h"

namespace {

std::string SpriteOf(GameObject* node) {
    const auto* renderer = node->GetComponent<SpriteRenderer>();
    return renderer && renderer->sprite ? renderer->sprite->path() : "";
}

// A loss (which the scoring never produces, the player always scoring more per category) and a win
// run the same exit of the opponent and the same move of the player's figure; only the banner and the
// win burst differ. A tie shows neither banner nor exit, and the next button comes at once.
TEST_F(MatchTest, TheResultShowsTheBannerOfAWinOrALossAndNothingForATie) {
    struct Case {
        const char* what;
        int ours, theirs;
        const char* banner;
        bool burst;
        float nextAfter;  // seconds until the next button shows
    };
    const Case cases[] = {
        {"win", 40, 20, "vs/png/Win", true, 3.2f},
        {"loss", 10, 20, "vs/png/Lose", false, 3.2f},
        {"tie", 0, 0, "", false, 0.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadGamePlay();
        scene->ourScore = c.ours;
        scene->randomScore = c.theirs;
        const Vector3 opponentBefore = scene->randomChar->transform()->localPosition();
        scene->StartCoroutine(scene->FinalResult());
        Seconds(c.nextAfter - 0.1f);
        EXPECT_FALSE(scene->nextObj->activeSelf());
        Seconds(0.2f);
        EXPECT_TRUE(scene->nextObj->activeSelf());
        Seconds(1.0f);
        EXPECT_EQ(SpriteOf(scene->currentStatusObj), c.banner);
        const Vector3 opponent = scene->randomChar->transform()->localPosition();
        if (*c.banner) {
            EXPECT_NEAR(opponent.x, 13.4f, 1e-3);
            EXPECT_NEAR(scene->charObj->transform()->localPosition().x, 0.0f, 1e-3);
            EXPECT_NEAR(scene->currentStatusObj->transform()->localPosition().y, -8.56f, 1e-3);
            EXPECT_NEAR(scene->backLightObj->transform()->localScale().x, 1.0f, 1e-3);
        } else {
            EXPECT_NEAR(opponent.x, opponentBefore.x, 1e-3);
            EXPECT_NEAR(scene->backLightObj->transform()->localScale().x, 0.0f, 1e-3);
        }
        EXPECT_EQ(scene->winningBlast->IsAlive(), c.burst);
        const auto log = Log();
        EXPECT_EQ(std::count(log.begin(), log.end(), "YouWin"), c.ours > c.theirs ? 1 : 0);
        EXPECT_EQ(std::count(log.begin(), log.end(), "YouLoss"), c.ours < c.theirs ? 1 : 0);
    }
}

// The reward on offer: 300 to 799 in the single-player game; in a match 500 to 899 when category_1 is
// above category_4, else 100 to 199 (so with both 0, whatever the banner showed).
TEST_F(MatchTest, RewardsAreDrawnFromTheirTier) {
    struct Case {
        const char* what;
        bool versus;
        int category_1, category_4;
        int lo, hi;
        const char* logged;
    };
    const Case cases[] = {
        {"single player", false, 0, 0, 300, 799, nullptr},
        {"match, both tiers 0", true, 0, 0, 100, 199, "LossReward"},
        {"match, first tier above", true, 2, 1, 500, 899, "WinReward"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadGamePlay();
        for (int run = 0; run < 40; ++run) {
            scene->VS = c.versus;
            scene->category_1 = c.category_1;
            scene->category_4 = c.category_4;
            scene->StartCoroutine(scene->rewardScreen_Enable());
            ASSERT_GE(scene->reward, c.lo);
            ASSERT_LE(scene->reward, c.hi);
            const auto* amount =
                scene->rewardScreen->transform()->GetChild(1)->GetChild(0)->GetChild(1)->gameObject();
            EXPECT_EQ(amount->GetComponent<Text>()->text, std::to_string(scene->reward));
            scene->StopAllCoroutines();
        }
        const auto log = Log();
        if (c.logged) {
            EXPECT_EQ(std::count(log.begin(), log.end(), c.logged), 40);
        }
    }
}

// A doubled claim of 150 adds 300. A claim pays once: after the first, both claim buttons are disabled,
// and a second doubled reward or a plain claim pays nothing more.
TEST_F(MatchTest, AClaimPaysOnce) {
    LoadGamePlay();
    PrefsKeys::GemsTotal.Set(1000);
    scene->reward = 150;
    scene->CompleteMethod();
    scene->CompleteMethod();
    scene->ClaimBtnCall();
    Seconds(1.0f);
    EXPECT_EQ(PrefsKeys::GemsTotal.Get(), 1300);
    for (int claim : {2, 3})
        EXPECT_FALSE(scene->rewardScreen->transform()
                         ->GetChild(claim)
                         ->gameObject()
                         ->GetComponent<Button>()
                         ->interactable);

    LoadGamePlay();
    Seconds(3.0f);  // the intro has brought the gem counter in
    scene->reward = 150;
    scene->ClaimBtnCall();
    scene->ClaimBtnCall();
    scene->CompleteMethod();
    Seconds(2.0f);
    EXPECT_EQ(PrefsKeys::GemsTotal.Get(), 1450);
    // The gem burst, a world object, has landed where the gem icon of the UI shows on the screen.
    const Vector3 icon = scene->GemIcon->transform()->position();
    const auto landed = CanvasSpace::WorldToCanvas(scene->gemFly->transform()->position());
    ASSERT_TRUE(landed.has_value());
    EXPECT_NEAR(landed->x, icon.x, 0.5f);
    EXPECT_NEAR(landed->y, icon.y, 0.5f);
}

// The rewarded ad grants its reward before the player closes it (as in the window). The doubled reward
// is paid at once, but the gems fly to the counter, and the scene is left, only after the ad has gone.
TEST_F(MatchTest, TheDoubledClaimShowsItsGemsOnceTheAdHasGone) {
    LoadGamePlay();
    TestAds::SetAutoClose(std::nullopt);
    Seconds(4.0f);  // the ad manager has started its SDK and loaded a rewarded ad
    PrefsKeys::GemsTotal.Set(1000);
    scene->reward = 150;
    scene->claimbtnreward();
    Seconds(TestAds::kRewardedCountdown + 4.0f);
    ASSERT_TRUE(TestAds::fullScreenShowing());
    EXPECT_EQ(PrefsKeys::GemsTotal.Get(), 1300);
    ASSERT_EQ(SceneManager::GetActiveScene().name, "GamePlay") << "the scene was left behind the ad";
    const auto* counter = scene->gemBar->transform()->GetChild(1)->gameObject()->GetComponent<Text>();
    EXPECT_NE(counter->text, "1300") << "the counter went up behind the ad";

    ASSERT_TRUE(TestAds::Close(false));
    Seconds(0.8f);
    EXPECT_EQ(counter->text, "1300");
    const auto* amount = scene->rewardScreen->transform()->GetChild(1)->GetChild(0)->GetChild(1);
    EXPECT_EQ(amount->gameObject()->GetComponent<Text>()->text, "300")
        << "the panel shows the doubled reward";
    Seconds(2.5f);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "SelectionScene");
    EXPECT_EQ(PrefsKeys::GemsTotal.Get(), 1300);
}

}  // namespace
