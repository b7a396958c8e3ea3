// Instantiate of a live node tree: a deep copy whose inner references point into the copy.
#include <gtest/gtest.h>

#include "core/engine.h"
#include "core/instantiate.h"
#include "core/log.h"
#include "scene_fixture.h"

namespace {

// Card holds each kind of reference a copy must deal with: to a node inside its own tree, to one
// outside it, from a child up to its parent, and in lists and click bindings. Off is inactive, to
// show that its copy stays asleep.
class CopyTest : public SceneFileTest {
  protected:
    void SetUp() override {
        SceneFileTest::SetUp();
        Write("One.scene.json", R"({"scene": "One", "nodes": [
            {"name": "Outside", "components": [{"type": "Kinds"}, {"type": "Calls"}]},
            {"name": "Card", "pos": [1, 2], "rot": 30, "components": [
                {"type": "Probe", "tag": "card"},
                {"type": "Calls"},
                {"type": "Kinds", "count": 5, "label": "gold", "target": "./Inner", "peer": "/Outside",
                 "targets": ["./Inner", "/Outside"],
                 "onClick": [".:Calls.Ping", "/Outside:Calls.Ping", {"call": ".:Calls.Aim", "arg": "./Inner"}]}],
             "children": [
                {"name": "Inner", "scale": 2, "components": [{"type": "Kinds", "enabled": false, "peer": ".."}]},
                {"name": "Off", "active": false, "components": [{"type": "Probe", "tag": "off"}]}]}]})");
        Install({"One"});
        ASSERT_TRUE(Load("One")) << error;
        // Lets the original components wake and start before the log is cleared, so that what a
        // test reads there comes from its copy.
        Engine::Instance().Frame(1.0f / 60);
        Probe::Log().clear();
    }
};

TEST_F(CopyTest, CopiesTheTreeWithFieldsAndRepointsReferencesInsideIt) {
    GameObject* original = Node("/Card");
    GameObject* copy = Instantiate(original, Node("/Outside")->transform());
    ASSERT_NE(copy, nullptr);

    EXPECT_EQ(copy->Path(), "/Outside/Card");
    EXPECT_EQ(copy->transform()->localPosition(), Vector3(1, 2, 0));
    EXPECT_FLOAT_EQ(copy->transform()->localRotationZ(), 30);
    ASSERT_EQ(copy->transform()->childCount(), 2);
    GameObject* inner = copy->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(inner->transform()->localScale(), Vector3(2, 2, 2));
    EXPECT_FALSE(copy->transform()->GetChild(1)->gameObject()->activeSelf());

    Kinds* k = copy->GetComponent<Kinds>();
    EXPECT_EQ(k->count, 5);
    EXPECT_EQ(k->label, "gold");
    // The reference to Inner follows the copy, while the peer outside the copied tree stays the
    // same object; the list mixes both cases.
    EXPECT_EQ(k->target.get(), inner);
    EXPECT_EQ(k->peer.get(), Get<Kinds>("/Outside"));
    EXPECT_EQ(k->targets, (std::vector<Ref<GameObject>>{inner, Node("/Outside")}));
    EXPECT_FALSE(inner->GetComponent<Kinds>()->enabled());
    // The child's ".." reference leads up to the copied Card, not to the original.
    EXPECT_EQ(inner->GetComponent<Kinds>()->peer.get(), k);
    EXPECT_EQ(original->GetComponent<Kinds>()->target.get(), Node("/Card/Inner"));

    // One click on the copy pings its own Calls and the shared one on /Outside; the original's
    // Calls must stay empty.
    k->onClick.Invoke();
    EXPECT_EQ(copy->GetComponent<Calls>()->calls, (std::vector<std::string>{"Ping", "Aim /Card/Inner"}));
    EXPECT_EQ(Get<Calls>("/Outside")->calls, (std::vector<std::string>{"Ping"}));
    EXPECT_TRUE(Get<Calls>("/Card")->calls.empty());
}

TEST_F(CopyTest, TheCopyWakesAtOnceAndStartsWithTheNextFrameWhileInactiveNodesSleep) {
    // This overload takes a position and a rotation and no parent: the copy becomes a root, and 90
    // degrees replaces the original's 30.
    GameObject* copy = Instantiate(Node("/Card"), {3, 4, 0}, 90);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->parent(), nullptr);
    EXPECT_EQ(copy->transform()->position(), Vector3(3, 4, 0));
    EXPECT_FLOAT_EQ(copy->transform()->rotationZ(), 90);
    // Both calls happen inside Instantiate, before any frame. The probe under the inactive Off
    // node logs nothing.
    EXPECT_EQ(Probe::Log(), (std::vector<std::string>{"card.Awake(0)", "card.OnEnable(0)"}));
    Engine::Instance().Frame(1.0f / 60);
    EXPECT_EQ(Probe::Log().back(), "card.Start(0)");
    // Awake, OnEnable and Start of the card alone.
    EXPECT_EQ(Probe::Log().size(), 3u);
}

TEST_F(CopyTest, NothingToCopyGivesNullAndALogLine) {
    // Empties the log first, so that the two lines counted below come from the two refused copies.
    Debug::TakeLines();
    EXPECT_EQ(Instantiate(nullptr), nullptr);
    GameObject* card = Node("/Card");
    Destroy(card);
    // No frame has passed since Destroy, yet the node already counts as being destroyed and cannot
    // be copied.
    EXPECT_EQ(Instantiate(card), nullptr);
    const std::vector<std::string> lines = Debug::TakeLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("missing or being destroyed"), std::string::npos);
}

}  // namespace
