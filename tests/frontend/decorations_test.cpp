// The decorative animations: frame sequences and their timing, the bowl's hand-over, the fixed turns.
#include "Script/Utility/BlinkAnimation.h"
#include "Script/Utility/BowlMixingAnimation.h"
#include "Script/Utility/ButtonEffect.h"
#include "Script/Utility/Drag.h"
#include "Script/Utility/Rotstion.h"
#include "game_state_fixture.h"
#include "render/sprite_renderer.h"

namespace {
// The sprites have no texture; the tests tell them apart by address, so they must stay in place
// for as long as kAll points to them.
Sprite kFrames[] = {Sprite("Frame_0", nullptr, PixelRect{}), Sprite("Frame_1", nullptr, PixelRect{}),
                    Sprite("Frame_2", nullptr, PixelRect{})};
const std::vector<Sprite*> kAll = {&kFrames[0], &kFrames[1], &kFrames[2]};

class DecorationsTest : public GameStateTest {
  protected:
    // Adds half a frame before the cast, so that 0.1 s gives 6 frames even if the product comes
    // out slightly below 6.
    static void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    static const Sprite* Shown(const GameObject* go) { return go->GetComponent<SpriteRenderer>()->sprite; }
    // A sprite node blinking through the three frames.
    static GameObject* BlinkingStar(float time, bool loop) {
        // Fields are set while the scene is being built, before the first frame starts the
        // animation, since that start already uses them.
        GameObject* star = Node("Star");
        star->AddComponent<SpriteRenderer>();
        auto* blink = star->AddComponent<BlinkAnimation>();
        blink->animArray = kAll;
        blink->time = time;
        blink->loop = loop;
        return star;
    }
};

TEST_F(DecorationsTest, BlinkShowsEachFrameTimeSecondsApartAndKeepsTheLast) {
    Ref<GameObject> star;
    LoadScene("Title", [&] { star = BlinkingStar(0.5f, false); });
    Frames(1);  // the scene starts the forward run
    // Each row waits a further stretch, so the checks fall at 0.45, 0.55, 1.05, 1.55 and 3.55 s.
    // With changes at 0.5, 1.0 and 1.5 s, the 0.05 s margin puts each check clearly on one side of
    // a change. The first row expects no sprite, because even the first frame comes only after a
    // wait.
    const struct {
        float after;
        const Sprite* shown;
    } steps[] = {
        {0.45f, nullptr}, {0.1f, &kFrames[0]}, {0.5f, &kFrames[1]}, {0.5f, &kFrames[2]}, {2.0f, &kFrames[2]}};
    for (const auto& step : steps) {
        Seconds(step.after);
        EXPECT_EQ(Shown(star), step.shown);
    }
}

TEST_F(DecorationsTest, ALoopingBlinkStartsOverAndOneWithoutFramesEnds) {
    Ref<GameObject> star, empty;
    LoadScene("Title", [&] {
        star = BlinkingStar(0.5f, true);
        empty = Node("Empty");
        empty->AddComponent<BlinkAnimation>()->loop = true;
    });
    Frames(1);
    // Frames change at 0.5, 1.0 and 1.5 s, and the restart at 2.0 s brings back the first one,
    // after the same wait as between the others.
    Seconds(2.05f);
    EXPECT_EQ(Shown(star), &kFrames[0]);
    // A loop over no frames has nothing to wait for between rounds, so the routine must end even
    // though loop is set.
    EXPECT_EQ(empty->GetComponent<BlinkAnimation>()->runningRoutineCount(), 0);
}

TEST_F(DecorationsTest, BlinkRunsBackwardOnANamedObject) {
    Ref<GameObject> card;
    Ref<BlinkAnimation> blink;
    LoadScene("Title", [&] {
        blink = Node("Blink")->AddComponent<BlinkAnimation>();
        blink->animArray = kAll;
        blink->time = 0.2f;
        card = Node("Card");
        card->AddComponent<SpriteRenderer>();
    });
    Frames(1);
    // The target is given by name and is a different object from the one that holds the animation.
    // With 0.2 s a frame, the last sprite comes at 0.2 s, the middle one at 0.4 s and the first at
    // 0.6 s, so the checks at 0.25 and 0.65 s see both ends.
    blink->repeatAnimation("Card");
    Seconds(0.25f);
    EXPECT_EQ(Shown(card), &kFrames[2]);
    Seconds(0.4f);
    EXPECT_EQ(Shown(card), &kFrames[0]);
}

// The animation sits on "Mixer" but draws on the separate object "Bowl", which it knows only
// through NameOfSprite. Spoon and Plate are the two objects that the hand-over moves.
class BowlTest : public DecorationsTest {
  protected:
    void SetUp() override {
        DecorationsTest::SetUp();
        LoadScene("Kitchen", [this] {
            bowl = Node("Mixer")->AddComponent<BowlMixingAnimation>();
            bowl->animArray = kAll;
            bowl->waitInSeconds = 1.0f;
            bowl->NameOfSprite = "Bowl";
            Node("Bowl")->AddComponent<SpriteRenderer>();
            spoon = Node("Spoon");
            spoon->transform()->SetPosition(Vector3(1, 2, 0));
            spoon->AddComponent<Drag>();
            Node("Plate");
        });
        Frames(1);
    }
    static const Sprite* BowlShows() { return Shown(GameObject::Find("Bowl")); }

    Ref<BowlMixingAnimation> bowl;
    Ref<GameObject> spoon;
};

TEST_F(BowlTest, StartingTwiceRunsOneSequenceAndStopKeepsTheCount) {
    bowl->StartAnimation();
    // A second run alongside the first would have raised the counter to 2 by the check at 1.05 s.
    bowl->StartAnimation();
    Seconds(1.05f);
    EXPECT_EQ(bowl->counterOfLimit, 1);
    EXPECT_EQ(BowlShows(), &kFrames[0]);
    bowl->StopAnimation();
    Seconds(2.0f);
    EXPECT_EQ(bowl->counterOfLimit, 1);
    // Continues from the kept count: after one more full wait of 1 s the second frame appears, not
    // the first one again.
    bowl->StartAnimation();
    Seconds(1.05f);
    EXPECT_EQ(bowl->counterOfLimit, 2);
    EXPECT_EQ(BowlShows(), &kFrames[1]);
}

TEST_F(BowlTest, EachFrameShakesTheSprite) {
    bowl->StartAnimation();
    // The first frame comes at 1.0 s. At 1.55 s the sprite is mirrored and at 2.05 s it is not, so
    // the shake is undone instead of piling up from frame to frame.
    Seconds(1.55f);
    EXPECT_TRUE(GameObject::Find("Bowl")->GetComponent<SpriteRenderer>()->flipX);
    Seconds(0.5f);
    EXPECT_FALSE(GameObject::Find("Bowl")->GetComponent<SpriteRenderer>()->flipX);
}

TEST_F(BowlTest, TheHandOverWaitsForEveryFrame) {
    bowl->StartAnimation();
    Seconds(2.05f);
    // At 2.05 s only two of the three frames have been shown, so the call must leave the spoon's
    // Drag and its place alone. It is not remembered either: nothing happens during the following
    // 4 s, and the hand-over has to be asked for again.
    bowl->CompleteAnimation("Spoon", "Plate", 3, 4, 1);
    Seconds(4.0f);
    EXPECT_NE(spoon->GetComponent<Drag>(), nullptr);
    EXPECT_EQ(spoon->transform()->position(), Vector3(1, 2, 0));

    Seconds(1.0f);  // the third frame
    bowl->CompleteAnimation("Spoon", "Plate", 3, 4, 1);
    // Drag goes within a single frame, before the spoon has finished moving, so the player can no
    // longer pull it away.
    Frames(1);
    EXPECT_EQ(spoon->GetComponent<Drag>(), nullptr);
    Seconds(3.6f);
    // The spoon leaves sideways: x ends at 20 while y keeps its 2. The plate ends at the (3, 4)
    // given in the call.
    EXPECT_EQ(spoon->transform()->position(), Vector3(20, 2, 0));
    EXPECT_EQ(GameObject::Find("Plate")->transform()->localPosition(), Vector3(3, 4, 0));
}

TEST_F(DecorationsTest, FixedTurnsHappenOnceAtTheStart) {
    Ref<Rotstion> turn;
    Ref<ButtonEffect> button;
    LoadScene("Menu", [&] {
        turn = Node("Sun")->AddComponent<Rotstion>();
        turn->rotationvalue = 30;
        button = Node("Play")->AddComponent<ButtonEffect>();
    });
    Frames(1);
    // Changed after the first frame, so the new value must have no effect. The earlier 30 has been
    // applied once, with its sign reversed, and does not build up over the 10 frames.
    turn->rotationvalue = 90;
    Frames(10);
    EXPECT_FLOAT_EQ(turn->transform()->localRotationZ(), -30);
    EXPECT_FLOAT_EQ(button->transform()->localRotationZ(), 5);
}
}  // namespace
