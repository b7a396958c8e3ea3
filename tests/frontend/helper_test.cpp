// The effect utilities: delayed actions find their object by name when the wait ends, skip it when it
// is missing or inactive, and never cancel one another.
#include "Script/Utility/Helper.h"
#include "Script/Utility/Drag.h"
#include "Script/Utility/ScaleBtnEffect.h"
#include "game_state_fixture.h"
#include "render/sprite_renderer.h"
#include "services/application.h"

namespace {
class HelperTest : public GameStateTest {
  protected:
    void SetUp() override {
        GameStateTest::SetUp();
        LoadScene("Effects", [this] {
            helper = Node("Helper")->AddComponent<Helper>();
            star = Node("Star");
            renderer = star->AddComponent<SpriteRenderer>();
        });
        Frames(1);
    }

    // Rounds to the nearest whole frame, so 0.3 s is 18 frames.
    static void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

    Ref<Helper> helper;
    Ref<GameObject> star;
    Ref<SpriteRenderer> renderer;
};

TEST_F(HelperTest, TheLaterEndingOfTwoSortingChangesDecides) {
    // This change is asked for first but ends last. At 0.3 s only the 0.2 s wait is over and the
    // order is 9; at 0.6 s the 0.5 s wait has ended too and 5 replaces it. A helper that dropped
    // the older request would stay at 9.
    helper->SetSortingOrder("Star", 5, 0.5f);
    helper->SetSortingOrder("Star", 9, 0.2f);
    Seconds(0.3f);
    EXPECT_EQ(renderer->sortingOrder, 9);
    Seconds(0.3f);
    EXPECT_EQ(renderer->sortingOrder, 5);
}

TEST_F(HelperTest, AnObjectMissingOrInactiveWhenTheWaitEndsIsSkipped) {
    // Both waits on Star end at 0.5 s, inside the stretch from 0.3 to 0.6 s in which it is
    // inactive. The two calls on "Nowhere" have no object to find at all.
    helper->SetSortingOrder("Star", 7, 0.5f);
    helper->AddScaleBtn("Star", 0.5f);
    helper->SetAlphaColor("Nowhere", 0.2f, 0.5f);
    helper->AddDrag("Nowhere", 0.2f);
    Seconds(0.3f);
    star->SetActive(false);
    Seconds(0.3f);
    star->SetActive(true);
    // Time goes on after Star is active again, which shows that a skipped action is dropped and
    // not held back until the object returns.
    Seconds(0.5f);
    EXPECT_EQ(renderer->sortingOrder, 0);
    EXPECT_EQ(star->GetComponent<ScaleBtnEffect>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Drag>(), nullptr);

    // The same calls on an object that is there act.
    helper->SetAlphaColor("Star", 0.2f, 0.25f);
    // The delay is the second argument here and in SetAlphaColor, whose last argument is the
    // alpha; SetSortingOrder takes its delay last.
    helper->AddDrag("Star", 0.2f);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(renderer->color.a, 0.25f);
    EXPECT_NE(star->GetComponent<Drag>(), nullptr);
}

TEST_F(HelperTest, AMoveStartsAfterItsDelay) {
    // The two times add up to 0.75 s, the total that the test waits. Nothing has moved at 0.25 s,
    // and at the end the position equals the target exactly, without a remainder from the last
    // step.
    helper->MoveObject("Star", 3, 4, 0.5f, 0.25f);
    Seconds(0.25f);
    EXPECT_NEAR(star->transform()->localPosition().x, 0, 1e-4);
    Seconds(0.5f);
    EXPECT_EQ(star->transform()->localPosition(), Vector3(3, 4, 0));
}

TEST_F(HelperTest, LinkCallbacksLogAndOpenTheirSettings) {
    // In headless mode the opened links can be read back with TakeOpenedURLs, which returns them
    // in the order of the calls.
    Application::SetHeadless(true);
    helper->PolicyLink = "https://example.org/policy";
    helper->MoreGameLink = "https://example.org/more";
    helper->CallBackPolicyLink();
    helper->CallBackMoreLink();
    const auto lines = Log();
    EXPECT_TRUE(Logged(lines, "_QV Privacy Policy Link {https://example.org/policy}"));
    EXPECT_TRUE(Logged(lines, "_QV More Games Link {https://example.org/more}"));
    EXPECT_EQ(Application::TakeOpenedURLs(),
              (std::vector<std::string>{"https://example.org/policy", "https://example.org/more"}));
}
}  // namespace
