// Button bindings with several arguments, and listeners added and removed by code.
#include <gtest/gtest.h>

#include "core/engine.h"
#include "core/event.h"
#include "scene_fixture.h"

namespace {

using BindingTest = SceneFileTest;

// The first call names /Later/Child, which stands after the button in the file, so the node can be
// found only once the whole tree exists. The last two calls show that "arg" with one value works
// like "args" with a list of one.
TEST_F(BindingTest, SeveralArgumentsArriveInOrderWithNodesResolvedAfterTheTree) {
    Write("One.scene.json", R"({"scene": "One", "nodes": [
        {"name": "Button", "components": [{"type": "Calls"}, {"type": "Kinds", "onClick": [
            {"call": ".:Calls.Place", "args": ["Star", 1.5, true, "/Later/Child"]},
            {"call": ".:Calls.Place", "args": ["None", -2, false, null]},
            {"call": ".:Calls.Take", "args": [7]},
            {"call": ".:Calls.Take", "arg": 8}]}]},
        {"name": "Later", "children": [{"name": "Child"}]}]})");
    Install({"One"});
    ASSERT_TRUE(Load("One")) << error;

    Get<Kinds>("/Button")->onClick.Invoke();
    EXPECT_EQ(Get<Calls>("/Button")->calls,
              (std::vector<std::string>{"Place Star 1.500000 on /Later/Child",
                                        "Place None -2.000000 off null", "Take 7", "Take 8"}));
}

TEST_F(BindingTest, ANodeArgumentDestroyedBeforeTheClickArrivesAsNull) {
    Write("One.scene.json", R"({"scene": "One", "nodes": [
        {"name": "Gone"},
        {"name": "Button", "components": [{"type": "Calls"}, {"type": "Kinds", "onClick": [
            {"call": ".:Calls.Place", "args": ["x", 0, true, "/Gone"]}]}]}]})");
    Install({"One"});
    ASSERT_TRUE(Load("One")) << error;
    // The click comes a frame after the node is destroyed. The binding still makes its call, with
    // the other arguments unchanged and null in the node's place.
    Destroy(Node("/Gone"));
    Engine::Instance().Frame(1.0f / 60);

    Get<Kinds>("/Button")->onClick.Invoke();
    EXPECT_EQ(Get<Calls>("/Button")->calls, (std::vector<std::string>{"Place x 0.000000 on null"}));
}

TEST_F(BindingTest, ARoutineWithArgumentsStartsOnItsComponentAndWaits) {
    Write("One.scene.json", R"({"scene": "One", "nodes": [
        {"name": "Button", "components": [{"type": "Calls"}, {"type": "Kinds", "onClick": [
            {"call": ".:Calls.Later", "args": ["done", 0.5]}]}]}]})");
    Install({"One"});
    ASSERT_TRUE(Load("One")) << error;
    Get<Kinds>("/Button")->onClick.Invoke();
    Calls* calls = Get<Calls>("/Button");
    // 29 frames are about 0.483 s, just short of the 0.5 s wait, so nothing may be recorded yet.
    for (int i = 0; i < 29; ++i) Engine::Instance().Frame(1.0f / 60);
    EXPECT_TRUE(calls->calls.empty());
    // Two more frames make about 0.517 s, which is past the wait even if thirty added steps of
    // 1/60 round to slightly under 0.5.
    Engine::Instance().Frame(1.0f / 60);
    Engine::Instance().Frame(1.0f / 60);
    EXPECT_EQ(calls->calls, (std::vector<std::string>{"Later done"}));
}

TEST_F(BindingTest, PlaceholdersInArgumentsGiveTextsToTextParametersAndNumbersToOthers) {
    // The repeat makes B1 and B2. For B2, "{i}" arrives as the text "2", "{i*10}" as the number
    // 20, and "." as the button's own node.
    Write("One.scene.json", R"({"scene": "One", "nodes": [
        {"repeat": {"n": 2, "as": "i", "from": 1}, "name": "B{i}", "components": [{"type": "Calls"},
            {"type": "Kinds", "onClick": [{"call": ".:Calls.Place", "args": ["{i}", "{i*10}", true, "."]}]}]}]})");
    Install({"One"});
    ASSERT_TRUE(Load("One")) << error;
    Get<Kinds>("/B2")->onClick.Invoke();
    EXPECT_EQ(Get<Calls>("/B2")->calls, (std::vector<std::string>{"Place 2 20.000000 on /B2"}));
}

TEST(EventTest, RemoveListenerTakesOutOneAndAListenerRemovedMidwayIsNotCalled) {
    Event e;
    std::vector<int> calls;
    // Declared ahead of the second listener, which captures it by reference and reads it only when
    // invoked, after the third listener's id has been stored.
    Event::ListenerId third = 0;
    const Event::ListenerId first = e.AddListener([&] { calls.push_back(1); });
    e.AddListener([&] {
        calls.push_back(2);
        e.RemoveListener(third);
    });
    third = e.AddListener([&] { calls.push_back(3); });

    e.Invoke();
    // The second listener removes the third before its turn comes, so 3 is missing although it was
    // registered when Invoke began.
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_TRUE(e.RemoveListener(first));
    // Removing an id that is already gone returns false, as it does for the third, which was
    // removed during the invocation.
    EXPECT_FALSE(e.RemoveListener(first));
    EXPECT_FALSE(e.RemoveListener(third));
    calls.clear();
    e.Invoke();
    // The second listener again tries to remove the third, which changes nothing, and it alone is
    // left.
    EXPECT_EQ(calls, (std::vector<int>{2}));
    EXPECT_EQ(e.listenerCount(), 1u);
}

}  // namespace
