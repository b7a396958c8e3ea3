// Toggles and toggle groups: state changes and their listeners, the checkmark, group exclusivity, taps.
#include "ui/toggle.h"

#include "ui/toggle_group.h"
#include "ui/ui_driver.h"
#include "ui_fixture.h"

namespace {
// The canvas is made after the base reset, since Engine::Reset would otherwise run on a scene that
// already holds it. `events` is a member so that the listeners can append through `this` across
// the whole test.
class ToggleTest : public UiTest {
  protected:
    // A toggle with a checkmark child, counting its scene-side and code-side listener calls.
    Toggle* MakeToggle(const char* name, Vector2 at = {}, ToggleGroup* group = nullptr) {
        Image* box = MakeImage(canvas, name, at, {80, 80});
        Toggle* t = box->gameObject()->AddComponent<Toggle>();
        t->graphic = MakeImage(box, "Checkmark", {}, {60, 60});
        // The checkmark covers the middle of its box, where the tests tap, so it is kept out of
        // hit testing and the tap lands on the box that holds the Toggle.
        t->graphic->raycastTarget = false;
        // Both listeners go in before SetGroup, so a change caused by joining a group would be
        // recorded too. One change therefore adds two entries, the scene-side one first.
        t->onValueChanged.AddListener([this, name] { events.push_back(std::string(name) + " event"); });
        t->valueChanged.AddListener(
            [this, name](bool on) { events.push_back(std::string(name) + (on ? " on" : " off")); });
        if (group) t->SetGroup(group);
        return t;
    }
    // The group sits on a node beside the toggles, not above them: membership comes from SetGroup
    // alone, not from the hierarchy.
    ToggleGroup* MakeGroup(bool allowSwitchOff) {
        auto* g = GameObject::Create("Group", canvas->transform())->AddComponent<ToggleGroup>();
        g->allowSwitchOff = allowSwitchOff;
        return g;
    }

    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas();
    }

    Canvas* canvas = nullptr;
    std::vector<std::string> events;
};
using Events = std::vector<std::string>;

TEST_F(ToggleTest, ListenersRunOnceForEachChangeAndTheCheckmarkFollows) {
    Toggle* t = MakeToggle("A");
    Frame();
    EXPECT_FALSE(t->graphic->enabled());  // hidden from the start while off

    t->SetIsOn(true);
    t->SetIsOn(true);  // no change, no call
    EXPECT_EQ(events, (Events{"A event", "A on"}));
    EXPECT_TRUE(t->graphic->enabled());

    // Here the listeners alone are skipped: the count stays at the 2 entries of the first change,
    // while state and checkmark still go off.
    t->SetIsOnWithoutNotify(false);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_FALSE(t->isOn());
    EXPECT_FALSE(t->graphic->enabled());
}

TEST_F(ToggleTest, TapsFlipAnInteractableToggleAndSelectIt) {
    Toggle* t = MakeToggle("A", {0, 0});
    Frame();
    // The screen's centre, and so the centre of the 80 × 80 box at {0, 0}, which spans x 500 to
    // 580.
    TapAt({540, 960});
    EXPECT_TRUE(t->isOn());
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), t->gameObject());
    EXPECT_EQ(UiDriver::Tap(t->gameObject()), std::nullopt);
    EXPECT_FALSE(t->isOn());
    EXPECT_EQ(events, (Events{"A event", "A on", "A event", "A off"}));

    // Both routes have to respect the flag: the driver answers with its reason, and the real
    // pointer tap leaves the state as it was.
    t->interactable = false;
    EXPECT_EQ(UiDriver::Tap(t->gameObject()), "Toggle not interactable");
    TapAt({540, 960});
    EXPECT_FALSE(t->isOn());
}

TEST_F(ToggleTest, AGroupKeepsOneOnAndTurnsTheOthersOff) {
    ToggleGroup* group = MakeGroup(false);
    Toggle* a = MakeToggle("A", {-200, 0}, group);
    Toggle* b = MakeToggle("B", {0, 0}, group);
    Toggle* c = MakeToggle("C", {200, 0}, group);
    Frame();  // the group's start turns its first toggle on
    EXPECT_TRUE(a->isOn());
    EXPECT_EQ(events, (Events{"A event", "A on"}));

    events.clear();
    // With centres 200 apart and boxes 80 wide, A ends at x 380 and C starts at 700, so this point
    // hits B alone.
    TapAt({540, 960});  // B
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{b}));
    // The order matters: A's listeners hear "off" before B's hear "on".
    EXPECT_EQ(events, (Events{"A event", "A off", "B event", "B on"}));
    EXPECT_FALSE(a->graphic->enabled());

    events.clear();
    TapAt({540, 960});  // B again: the group keeps it on
    EXPECT_TRUE(b->isOn());
    EXPECT_TRUE(events.empty());

    c->SetIsOn(true);
    EXPECT_EQ(group->GetFirstActiveToggle(), c);
    EXPECT_FALSE(b->isOn());

    // This overrides the rule that keeps one toggle on, and the flag must still read false
    // afterwards.
    group->SetAllTogglesOff();
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_FALSE(group->allowSwitchOff);
}

TEST_F(ToggleTest, AGroupAllowingSwitchOffLetsTheLastToggleGoOff) {
    ToggleGroup* group = MakeGroup(true);
    Toggle* a = MakeToggle("A", {-200, 0}, group);
    Toggle* b = MakeToggle("B", {200, 0}, group);
    Frame();
    EXPECT_FALSE(group->AnyTogglesOn());
    a->SetIsOn(true);
    b->SetIsOn(true);
    b->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
    // Four changes, two entries each: A on, then A off and B on from one call, then B off.
    EXPECT_EQ(events, (Events{"A event", "A on", "A event", "A off", "B event", "B on", "B event", "B off"}));
}

TEST_F(ToggleTest, ToggleThatJoinsOnTurnsTheGroupsOtherOffAndLeavesWhenDisabled) {
    ToggleGroup* group = MakeGroup(false);
    Toggle* a = MakeToggle("A", {-200, 0}, group);
    a->SetIsOn(true);
    // Made without a group, so B can be on beside A; the conflict arises only at SetGroup, where
    // the newcomer wins.
    Toggle* b = MakeToggle("B", {200, 0});
    b->SetIsOn(true);
    b->SetGroup(group);
    EXPECT_FALSE(a->isOn());

    // Deactivating takes B out of the list but keeps its on state and its tie to the group, which
    // is why activating it later rejoins without another SetGroup.
    b->gameObject()->SetActive(false);
    EXPECT_EQ(group->toggles().size(), 1u);
    a->SetIsOn(true);
    EXPECT_TRUE(b->isOn());  // no longer in the group

    b->gameObject()->SetActive(true);  // rejoins while on: it wins
    EXPECT_FALSE(a->isOn());
    EXPECT_EQ(group->toggles().size(), 2u);
}

TEST_F(ToggleTest, DestroyedToggleLeavesTheGroupAndADestroyedGroupFreesItsToggles) {
    ToggleGroup* group = MakeGroup(false);
    Toggle* a = MakeToggle("A", {-200, 0}, group);
    Toggle* b = MakeToggle("B", {200, 0}, group);
    Frame();
    Destroy(a->gameObject());
    Frame();
    EXPECT_EQ(group->toggles().size(), 1u);
    b->SetIsOn(true);
    Destroy(group->gameObject());
    Frame();
    EXPECT_EQ(b->group(), nullptr);
    // With allowSwitchOff false a group refuses to let its last toggle go off, so going off here
    // shows that the rule went with the group.
    b->SetIsOn(false);
    EXPECT_FALSE(b->isOn());
}
}  // namespace
