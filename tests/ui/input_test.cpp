/*
 * Feeds pointer actions and checks what game code can read from Input in each frame: button flags,
 * position, touches and the event list. Fed actions wait until the next frame, which turns them
 * into that frame's state, so feeding order and the frames between decide every result. Button
 * edges last one frame, while the position stays.
 */
#include "ui/input.h"

#include "core/log.h"
#include "ui_fixture.h"

namespace {
// What game code reads in Update.
class Poller : public Component {
  public:
    // A snapshot taken during Update, the moment when game code would read these values.
    struct Seen {
        bool down, held, up;
        Vector3 position;
        int touches;
    };
    std::vector<Seen> frames;
    void Update() override {
        frames.push_back({Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0),
                          Input::mousePosition(), Input::touchCount()});
    }
};

using InputTest = UiTest;

TEST_F(InputTest, APressAndReleaseFedBeforeOneFrameReadAsAClickInThatFrame) {
    Poller* poller = GameObject::Create("Poller")->AddComponent<Poller>();
    Frame();
    Input::FeedPointer(PointerAction::Down, {100, 200});
    Input::FeedPointer(PointerAction::Up, {110, 210});
    Frame();
    Frame();
    // Entry 0 is the frame before any input, 1 the click and 2 the frame after it.
    ASSERT_EQ(poller->frames.size(), 3u);
    const Poller::Seen& click = poller->frames[1];
    EXPECT_TRUE(click.down);
    EXPECT_TRUE(click.up);
    // Held describes the state after all of the frame's events, so a finished click reads as down
    // and up but not held.
    EXPECT_FALSE(click.held);
    EXPECT_EQ(click.position, Vector3(110, 210, 0));
    EXPECT_EQ(click.touches, 1);
    const Poller::Seen& after = poller->frames[2];
    EXPECT_FALSE(after.down || after.up || after.held);
    EXPECT_EQ(after.position, Vector3(110, 210, 0));  // the pointer stays where it was last seen
    EXPECT_EQ(after.touches, 0);
}

TEST_F(InputTest, AHeldPointerReportsItsTouchPhasesFrameByFrame) {
    Input::FeedPointer(PointerAction::Down, {100, 100});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::FeedPointer(PointerAction::Move, {120, 90});
    Input::FeedPointer(PointerAction::Move, {130, 80});  // merged: one move per frame
    Frame();
    EXPECT_EQ(Input::frameEvents().size(), 1u);
    const Touch moved = Input::GetTouch(0);
    EXPECT_EQ(moved.phase, TouchPhase::Moved);
    // Measured from the previous frame's (100, 100) to the last move at (130, 80), so merging
    // loses no distance.
    EXPECT_EQ(moved.deltaPosition, Vector2(30, -20));
    Input::FeedPointer(PointerAction::Up);  // at the last position
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // A touch still counts in the frame of its release, so that its Ended phase can be read, and
    // is gone one frame later.
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(130, 80));
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    Debug::SetEcho(false);
    // Empties the stored lines first, so the count below covers only the call between.
    Debug::TakeLines();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);  // a default touch, and a log line
    EXPECT_EQ(Debug::TakeLines().size(), 1u);
    // Echo is shared by the whole program, so it is switched back on for later tests.
    Debug::SetEcho(true);
}

TEST_F(InputTest, FedActionsAlwaysAlternateBetweenPressAndRelease) {
    Input::FeedPointer(PointerAction::Up, {5, 5});  // not pressed: dropped
    Input::FeedPointer(PointerAction::Down, {10, 10});
    Input::FeedPointer(PointerAction::Down, {20, 20});  // already pressed: a move
    Frame();
    // Three actions were fed, but the dropped release leaves a press at (10, 10) and a move to
    // (20, 20).
    ASSERT_EQ(Input::frameEvents().size(), 2u);
    EXPECT_EQ(Input::frameEvents()[0].action, PointerAction::Down);
    EXPECT_EQ(Input::frameEvents()[1].action, PointerAction::Move);
    EXPECT_EQ(Input::mousePosition(), Vector3(20, 20, 0));
}
}  // namespace
