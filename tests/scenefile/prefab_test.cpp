// Prefab instances: overrides, additions, nesting, variables passed in, instances made at run time.
#include <gtest/gtest.h>

#include "core/engine.h"
#include "core/log.h"
#include "scene/scene_file.h"
#include "scene_fixture.h"

namespace {

// Supplies two prefabs for the tests below, one nested in the other: Bride contains an instance of
// Body and already overrides a part of it. A scene that places Bride can therefore override values
// at two levels.
class PrefabTest : public SceneFileTest {
  protected:
    void SetUp() override {
        SceneFileTest::SetUp();
        // Two children share the name Lehenga, so a path needs [1] to reach the second. Only the
        // first has a Kinds, and only the second starts inactive.
        Write("Prefabs/Body.prefab.json", R"({"node": {"name": "Body", "children": [
            {"name": "Skin", "components": [{"type": "Kinds", "count": 1}]},
            {"name": "Lehenga", "components": [{"type": "Kinds", "count": 1, "targets": ["~/Skin"]}]},
            {"name": "Lehenga", "active": false}]}})");
        // Override keys are relative to the root of the instance they are written on, so "Lehenga"
        // here is Body's first child of that name. In Face, "~" is the Bride root, hence the extra
        // "Body" step in "~/Body/Skin".
        Write("Prefabs/Bride.prefab.json", R"({"node": {"name": "Bride", "scale": 0.25, "children": [
            {"prefab": "Prefabs/Body", "overrides": {"Lehenga": {"components": {"Kinds": {"count": 2}}}}},
            {"name": "Face", "components": [{"type": "Kinds", "target": "~/Body/Skin"}]}]}})");
    }
};

TEST_F(PrefabTest, OverridesAndAdditionsChangeOneInstanceOnly) {
    // Player changes nearly everything an instance can change, and Opponent nothing, so a change
    // leaking into the shared prefab data would show in Opponent. "Body/#0" reaches Skin by index.
    Write("One.scene.json", R"({"scene": "One", "nodes": [
        {"prefab": "Prefabs/Bride", "name": "Player", "pos": [0, -12], "scale": 0.5,
         "components": {},
         "overrides": {
            "Body/Lehenga": {"active": false, "pos": [1, 2], "rot": 90},
            "Body/Lehenga[1]": {"active": true, "name": "Frock"},
            "Body/#0": {"components": {"Kinds": {"count": 5, "label": "fair"}}}},
         "add": {"Body": [{"name": "Heels"}]},
         "children": [{"name": "Shadow"}]},
        {"prefab": "Prefabs/Bride", "name": "Opponent"}]})");
    Install({"One"});
    ASSERT_TRUE(Load("One")) << error;

    GameObject* player = Node("/Player");
    EXPECT_EQ(player->transform()->localPosition(), Vector3(0, -12, 0));
    // The instance's own scale replaces the prefab's 0.25. It is not multiplied with it, which
    // would give 0.125.
    EXPECT_EQ(player->transform()->localScale(), Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_FALSE(Node("/Player/Body/Lehenga")->activeSelf());
    EXPECT_EQ(Node("/Player/Body/Lehenga")->transform()->localPosition(), Vector3(1, 2, 0));
    // The second Lehenga is now found under its new name.
    EXPECT_TRUE(Node("/Player/Body/Frock")->activeSelf());
    EXPECT_EQ(Get<Kinds>("/Player/Body/Skin")->count, 5);
    EXPECT_EQ(Get<Kinds>("/Player/Body/Skin")->label, "fair");
    // Body has three children of its own, so the added node comes after them at index 3. In the
    // same way Shadow follows Body and Face at index 2.
    EXPECT_EQ(Node("/Player/Body/#3")->name(), "Heels");
    EXPECT_EQ(Node("/Player/#2")->name(), "Shadow");

    GameObject* opponent = Node("/Opponent");
    EXPECT_EQ(opponent->transform()->localScale(), Vector3(0.25f, 0.25f, 0.25f));
    EXPECT_TRUE(Node("/Opponent/Body/Lehenga")->activeSelf());
    EXPECT_FALSE(Node("/Opponent/Body/Lehenga[1]")->activeSelf());
    EXPECT_EQ(Get<Kinds>("/Opponent/Body/Skin")->count, 1);
    // Still three, so Heels was added to Player's Body only.
    EXPECT_EQ(opponent->transform()->GetChild(0)->childCount(), 3);
    // Each instance's "~" is its own root.
    EXPECT_EQ(Get<Kinds>("/Opponent/Face")->target.get(), Node("/Opponent/Body/Skin"));
    EXPECT_EQ(Get<Kinds>("/Player/Face")->target.get(), Node("/Player/Body/Skin"));
}

TEST_F(PrefabTest, NestedPrefabsTakeTheOutermostOverride) {
    // Bride sets Body's Lehenga count to 2; the scene sets it to 5 and replaces its references with a
    // longer list (the first list's pending references must not land in the replaced one).
    Write("One.scene.json", R"({"scene": "One", "nodes": [
        {"name": "Stage"},
        {"prefab": "Prefabs/Bride", "name": "Player", "overrides": {
            "Body/Lehenga": {"components": {"Kinds": {"count": 5, "targets": ["/Stage", "~", "~/Face"]}}}}},
        {"prefab": "Prefabs/Bride", "name": "Opponent"}]})");
    Install({"One"});
    ASSERT_TRUE(Load("One")) << error;

    Kinds* player = Get<Kinds>("/Player/Body/Lehenga");
    EXPECT_EQ(player->count, 5);
    // Three, not four: the override's list replaces the prefab's instead of being appended to it.
    // The assert also guards the indexing below.
    ASSERT_EQ(player->targets.size(), 3u);
    EXPECT_EQ(player->targets[0].get(), Node("/Stage"));
    // The text of this "~" stands in the scene's override on Player, so it means Player's root,
    // although the component sits inside the nested Body.
    EXPECT_EQ(player->targets[1].get(), Node("/Player"));
    EXPECT_EQ(player->targets[2].get(), Node("/Player/Face"));
    Kinds* opponent = Get<Kinds>("/Opponent/Body/Lehenga");
    EXPECT_EQ(opponent->count, 2);
    ASSERT_EQ(opponent->targets.size(), 1u);
    EXPECT_EQ(opponent->targets[0].get(), Node("/Opponent/Body/Skin"));  // "~" of the inner instance
}

TEST_F(PrefabTest, VariablesOfAnInstanceReachThePrefabsTexts) {
    // The count is written as text, "{i*base}", yet must arrive in a whole-number field. With
    // "from" 1 and "n" 2, i takes the values 1 and 2, not 0 and 1.
    Write("Prefabs/Panel.prefab.json", R"({"node": {"name": "{cat}Panel", "children": [
        {"repeat": {"n": 2, "as": "i", "from": 1}, "name": "{cat}_{i}",
         "components": [{"type": "Kinds", "label": "Dressup/{folder}/{cat}_{i}", "count": "{i*base}"}]}]}})");
    // "vars" are worked out for each copy: k is 0 for Lehenga and 1 for Frock, so base is 10 and
    // then 20.
    Write("One.scene.json", R"({"scene": "One", "nodes": [
        {"repeat": {"each": ["Lehenga", "Frock"], "as": "cat", "index": "k"}, "prefab": "Prefabs/Panel",
         "vars": {"folder": "BridalDress", "base": "{(k+1)*10}"}}]})");
    Install({"One"});
    ASSERT_TRUE(Load("One")) << error;

    EXPECT_EQ(Get<Kinds>("/LehengaPanel/Lehenga_2")->label, "Dressup/BridalDress/Lehenga_2");
    // i = 2 times base = 10. Frock_1 gives the same 20 from 1 * 20, and Frock_2 gives 2 * 20 = 40.
    EXPECT_EQ(Get<Kinds>("/LehengaPanel/Lehenga_2")->count, 20);
    EXPECT_EQ(Get<Kinds>("/FrockPanel/Frock_1")->count, 20);
    EXPECT_EQ(Get<Kinds>("/FrockPanel/Frock_2")->count, 40);
}

TEST_F(PrefabTest, ChangedPrefabFilesAreReadAgain) {
    Write("One.scene.json", R"({"scene": "One", "nodes": [{"prefab": "Prefabs/Item"}]})");
    Write("Prefabs/Item.prefab.json", R"({"node": {"name": "Old"}})");
    Install({"One"});
    ASSERT_TRUE(Load("One")) << error;
    EXPECT_EQ(Node("/#0")->name(), "Old");
    // Only the prefab is rewritten. The scene file stays as it was, so the second load must notice
    // the change in a file it merely refers to.
    Write("Prefabs/Item.prefab.json", R"({"node": {"name": "NewerName"}})");
    ASSERT_TRUE(Load("One")) << error;
    EXPECT_EQ(Node("/#0")->name(), "NewerName");
}

// Starts each test with a scene already loaded that holds only Holder, so instances are made in a
// running scene rather than as part of a load.
class InstantiateTest : public PrefabTest {
  protected:
    void SetUp() override {
        PrefabTest::SetUp();
        // The three tags show who was woken. Off is inactive and its Probe must stay silent. The
        // "/Holder" path is not in the prefab and can only be found in the scene.
        Write("Prefabs/Probed.prefab.json", R"({"node": {"name": "Probed",
            "components": [{"type": "Probe", "tag": "root", "count": 1}, {"type": "Kinds", "target": "/Holder"}],
            "children": [{"name": "Kid", "components": [{"type": "Probe", "tag": "kid", "count": 2}]},
                         {"name": "Off", "active": false,
                          "components": [{"type": "Probe", "tag": "off"}]}]}})");
        // The good Probe comes before the component that fails, so the instance is already partly
        // described when the error turns up.
        Write("Prefabs/Broken.prefab.json", R"({"node": {"name": "Broken",
            "components": [{"type": "Probe", "tag": "broken"}, {"type": "Kinds", "count": "many"}]}})");
        Write("One.scene.json", R"({"scene": "One", "nodes": [{"name": "Holder"}]})");
        Install({"One"});
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can rely on Holder
        // being there.
        ASSERT_TRUE(Load("One")) << error;
    }
};

TEST_F(InstantiateTest, AnInstanceIsWokenAtOnceWithItsFieldsSet) {
    GameObject* go = SceneFiles::Instantiate("Prefabs/Probed", Node("/Holder")->transform());
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->transform()->parent(), Node("/Holder")->transform());
    EXPECT_EQ(go->GetComponent<Kinds>()->target.get(), Node("/Holder"));
    // The parent comes before its child, and each node gets both Awake and OnEnable before the
    // next one. The counts in brackets show that the fields were set first.
    EXPECT_EQ(Probe::Log(), (std::vector<std::string>{"root.Awake(1)", "root.OnEnable(1)", "kid.Awake(2)",
                                                      "kid.OnEnable(2)"}));
    Engine::Instance().Frame(1.0f / 60);
    EXPECT_EQ(Probe::Log().back(), "kid.Start(2)");
    // The four lines above plus one Start each for root and kid. Off adds none.
    EXPECT_EQ(Probe::Log().size(), 6u);
}

TEST_F(InstantiateTest, AnInactivePrefabRootStaysAsleep) {
    // No count is given, so the 0 in the expected log lines is the field's default.
    Write("Prefabs/Asleep.prefab.json", R"({"node": {"name": "Asleep", "active": false,
        "components": [{"type": "Probe", "tag": "asleep"}]}})");
    GameObject* go = SceneFiles::Instantiate("Prefabs/Asleep");
    ASSERT_NE(go, nullptr);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_TRUE(Probe::Log().empty());
    // The wake-up happens inside this call, as no frame is run before the log is checked.
    go->SetActive(true);
    EXPECT_EQ(Probe::Log(), (std::vector<std::string>{"asleep.Awake(0)", "asleep.OnEnable(0)"}));
}

TEST_F(InstantiateTest, AFailedInstanceIsLoggedNeverWokenAndRemoved) {
    // Empties the log, so the two lines counted below come from the two calls that follow.
    Debug::TakeLines();
    EXPECT_EQ(SceneFiles::Instantiate("Prefabs/Broken", Node("/Holder")->transform()), nullptr);
    EXPECT_EQ(SceneFiles::Instantiate("Prefabs/Nowhere"), nullptr);
    const std::vector<std::string> lines = Debug::TakeLines();
    ASSERT_EQ(lines.size(), 2u);
    // The message leads to the exact spot: the file, the component's index and type, then the
    // field, whose value "many" is not a number.
    EXPECT_NE(lines[0].find(
                  "Prefabs/Broken.prefab.json: node.components[1] (Kinds).count: expected a whole number"),
              std::string::npos)
        << lines[0];
    EXPECT_NE(lines[1].find("unknown prefab \"Prefabs/Nowhere\""), std::string::npos) << lines[1];
    // Holder's children and the Probe log are checked after a frame, so a wake-up that was merely
    // delayed would be caught too.
    Engine::Instance().Frame(1.0f / 60);
    EXPECT_EQ(Node("/Holder")->transform()->childCount(), 0);
    EXPECT_TRUE(Probe::Log().empty());
}

}  // namespace
