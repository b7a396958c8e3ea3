// Scene files: nodes, transforms, every kind of field value, references and bindings.
#include <gtest/gtest.h>

#include "core/engine.h"
#include "core/json.h"
#include "core/reflection.h"
#include "core/scene_manager.h"
#include "scene_fixture.h"

namespace {

using LoadTest = SceneFileTest;

// `fields` is both the input and the expected output: the loader reads a copy of it, then each
// field's write() must give back the same JSON. Only onClick differs between the two, because a
// binding is loaded with its target path and argument but written back as just "Calls.Ping".
TEST_F(LoadTest, EveryFieldKindIsReadAndWritesBack) {
    const Json fields = Json::parse(R"({
        "count": 3, "speed": 2.5, "flag": true, "label": "Lehenga", "note": "",
        "size": [1080.0, 260.0], "offset": [1.0, 2.0, 3.0], "tint": [1.0, 0.5, 0.25, 1.0],
        "target": "/Target", "peer": "/Target", "numbers": [1, 2, 3],
        "targets": ["/Target", "/Holder/Child"], "onClick": ["Calls.Ping", "Calls.Take"]})");
    Json entry = fields;
    // Added to the copy only. Were it in `fields`, the loop below would look for a field named
    // "type" on Kinds.
    entry["type"] = "Kinds";
    entry["onClick"] = Json::parse(R"(["/Target:Calls.Ping", {"call": "/Target:Calls.Take", "arg": 4}])");
    Json scene = Json::parse(R"({"scene": "One", "nodes": [
        {"name": "Target", "components": [{"type": "Kinds"}, {"type": "Calls"}]},
        {"name": "Holder", "children": [{"name": "Child"}]}]})");
    // Node 1 is Holder, so the references to "/Target" point to another node, while
    // "/Holder/Child" lies below the component's own node.
    scene["nodes"][1]["components"] = Json::array({entry});
    Write("One.scene.json", "// a comment is fine\n" + scene.dump(2));
    Install({"One"});
    ASSERT_TRUE(Load("One")) << error;

    Kinds* k = Get<Kinds>("/Holder");
    ASSERT_NE(k, nullptr);
    // The floats used, such as 2.5 and 0.25, are exact in binary, so the JSON values can be
    // compared with plain equality after the round trip.
    for (const auto& [name, value] : fields.items())
        EXPECT_EQ(k->type()->FindField(name)->write(k), value) << name;
    EXPECT_EQ(k->peer.get(), Get<Kinds>("/Target"));
    // An empty string in the file must give an optional that holds "", not one without a value.
    EXPECT_EQ(k->note, std::optional<std::string>(""));
}

TEST_F(LoadTest, NodeKeysSetTheTreeTransformsAndComponentState) {
    // Covers the short forms: a node without a name, a two-number pos, a scale given as one number
    // or as two, and "ui" in place of a plain transform.
    Write("One.scene.json", R"({"scene": "One", "nodes": [
        {"children": [{"name": "Off", "active": false}]},
        {"name": "Placed", "pos": [1, 2], "scale": 2, "rot": 45},
        {"name": "Stretched", "pos": [1, 2, 3], "scale": [2, 3]},
        {"name": "Panel", "ui": {"sizeDelta": [1080, 260], "anchorMin": [0.5, 0]},
         "components": [{"type": "Kinds", "enabled": false}, {"type": "Calls"}]}]})");
    Write("Zero.scene.json", R"({"nodes": []})");
    // The order given here sets the build indices. Zero is listed first only so that One gets
    // index 1, which a default of 0 could not pass for.
    Install({"Zero", "One"});
    ASSERT_TRUE(Load("One")) << error;

    EXPECT_EQ(SceneManager::GetActiveScene().name, "One");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
    EXPECT_EQ(Node("/Node")->name(), "Node");  // the default name
    EXPECT_FALSE(Node("/Node/Off")->activeSelf());
    Transform* placed = Node("/Placed")->transform();
    // A missing z becomes 0 in a position, but 1 in the two-number scale further down, since a z
    // scale of 0 would flatten the node.
    EXPECT_EQ(placed->localPosition(), Vector3(1, 2, 0));
    // One number scales all three axes.
    EXPECT_EQ(placed->localScale(), Vector3(2, 2, 2));
    EXPECT_FLOAT_EQ(placed->localRotationZ(), 45);
    EXPECT_EQ(Node("/Stretched")->transform()->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(Node("/Stretched")->transform()->localScale(), Vector3(2, 3, 1));

    GameObject* panel = Node("/Panel");
    // Three: the RectTransform made from "ui", then Kinds and Calls from the list. The assert also
    // guards the [0] on the next line.
    ASSERT_EQ(panel->components().size(), 3u);
    EXPECT_EQ(panel->components()[0]->TypeName(), "RectTransform");  // "ui" comes first
    EXPECT_EQ(panel->GetComponent<RectTransform>()->anchorMin, Vector2(0.5f, 0));
    EXPECT_EQ(panel->GetComponent<RectTransform>()->sizeDelta, Vector2(1080, 260));
    // "enabled" belongs to one component, so Calls on the same node stays on.
    EXPECT_FALSE(panel->GetComponent<Kinds>()->enabled());
    EXPECT_TRUE(panel->GetComponent<Calls>()->enabled());
}

TEST_F(LoadTest, AComponentNamedByItsKeyCanSetAFieldCalledType) {
    // Keyed uses the component type as the key, which frees "type" inside the object to mean
    // Probe's own field. In Listed the same word picks the component, so that field keeps its
    // empty default.
    Write("One.scene.json", R"({"scene": "One", "nodes": [
        {"name": "Keyed", "components": [{"Probe": {"type": "Filled", "tag": "k"}}]},
        {"name": "Listed", "components": [{"type": "Probe", "tag": "l"}]}]})");
    Install({"One"});
    ASSERT_TRUE(Load("One")) << error;
    EXPECT_EQ(Node("/Keyed")->GetComponent<Probe>()->type, "Filled");
    EXPECT_EQ(Node("/Keyed")->GetComponent<Probe>()->tag, "k");
    EXPECT_EQ(Node("/Listed")->GetComponent<Probe>()->type, "");
    EXPECT_EQ(Node("/Listed")->GetComponent<Probe>()->tag, "l");
}

TEST_F(LoadTest, ReferencesResolveInEveryPathForm) {
    // "~/#0" means the first child of the instance's root, which is Body itself, so it must give
    // the same object as "~/Body".
    Write("Prefabs/Rig.prefab.json", R"({"node": {"name": "Rig", "children": [
        {"name": "Body", "components": [{"type": "Kinds", "targets": ["~", "~/Body", "/Stage", "~/#0"]}]}]}})");
    // The two nodes named Item make the forms tell apart: a bare name takes the first match, [1]
    // counts from zero among nodes of the same name, and #1 counts from zero among all children.
    // Here Item[1] and #1 happen to be the same node. "./Kid/.." goes down and back up to Holder.
    Write("One.scene.json", R"({"scene": "One", "nodes": [
        {"name": "Stage", "children": [
            {"name": "Item"}, {"name": "Item"}, {"name": "Rig", "prefab": "Prefabs/Rig"},
            {"name": "Holder", "components": [{"type": "Kinds", "targets": [
                "/Stage/Item", "~/Stage/Item", "/Stage/#1", "/Stage/Item[1]", "/#0",
                ".", "..", "./Kid", "./Kid/..", "../Item[1]", "../Rig/Body"]}],
             "children": [{"name": "Kid"}]}]}]})");
    Install({"One"});
    ASSERT_TRUE(Load("One")) << error;

    // The expected objects are fetched by child index rather than by path, so apart from Stage
    // they don't depend on the path lookup under test.
    Transform* stage = Node("/Stage")->transform();
    GameObject* item0 = stage->GetChild(0)->gameObject();
    GameObject* item1 = stage->GetChild(1)->gameObject();
    GameObject* rig = stage->GetChild(2)->gameObject();
    GameObject* holder = stage->GetChild(3)->gameObject();
    GameObject* kid = holder->transform()->GetChild(0)->gameObject();
    GameObject* body = rig->transform()->GetChild(0)->gameObject();
    // Compares by pointer, since the two Items have the same name and could not be told apart by
    // it.
    auto resolved = [](Kinds* k) {
        std::vector<GameObject*> out;
        for (auto& r : k->targets) out.push_back(r.get());
        return out;
    };
    // Same order as the "targets" list of Holder, one object for each path. Outside a prefab
    // "~/Stage/Item" gives the same node as "/Stage/Item".
    EXPECT_EQ(resolved(holder->GetComponent<Kinds>()),
              (std::vector<GameObject*>{item0, item0, item1, item1, stage->gameObject(), holder,
                                        stage->gameObject(), kid, holder, item1, body}));
    // Inside a prefab "~" is the instance's root; "/" is still the scene's.
    EXPECT_EQ(resolved(body->GetComponent<Kinds>()),
              (std::vector<GameObject*>{rig, body, stage->gameObject(), body}));
}

TEST_F(LoadTest, BindingsCallTheirMethodsWithTheirArguments) {
    // Both nodes have a Calls component, so a binding sent to the wrong target would show up in
    // the other one's list. "." is the node that holds the binding, here Button.
    Write("One.scene.json", R"({"scene": "One", "nodes": [
        {"name": "Controller", "components": [{"type": "Calls"}]},
        {"name": "Button", "components": [
            {"type": "Calls"},
            {"type": "Kinds", "onClick": [
                "/Controller:Calls.Ping",
                {"call": "/Controller:Calls.Take", "arg": 7},
                {"call": ".:Calls.Say", "arg": "Lehenga"},
                {"call": "/Controller:Calls.Aim", "arg": "/Button"}]}]}]})");
    Install({"One"});
    ASSERT_TRUE(Load("One")) << error;

    Kinds* button = Get<Kinds>("/Button");
    button->onClick.Invoke();
    // Each Calls keeps its own list, in the order of invocation. Say is third in the file but runs
    // on Button, so it is absent here and Aim follows Take directly.
    EXPECT_EQ(Get<Calls>("/Controller")->calls, (std::vector<std::string>{"Ping", "Take 7", "Aim /Button"}));
    EXPECT_EQ(Get<Calls>("/Button")->calls, (std::vector<std::string>{"Say Lehenga"}));
    // Labels follow the file's order across all targets and leave out the path and the argument.
    EXPECT_EQ(button->onClick.labels(),
              (std::vector<std::string>{"Calls.Ping", "Calls.Take", "Calls.Say", "Calls.Aim"}));
}

TEST_F(LoadTest, ALoadedSceneWakesAndReplacesTheLastOne) {
    Write("One.scene.json", R"({"scene": "One", "nodes": [
        {"name": "A", "components": [{"type": "Probe", "tag": "one", "count": 1}]}]})");
    Write("Two.scene.json", R"({"scene": "Two", "nodes": [
        {"name": "B", "components": [{"type": "Probe", "tag": "two", "count": 2}]}]})");
    Install({"One", "Two"});
    ASSERT_TRUE(Load("One")) << error;
    // Fields are in place before Awake.
    EXPECT_EQ(Probe::Log(), (std::vector<std::string>{"one.Awake(1)", "one.OnEnable(1)"}));
    // Index 1 is Two, by the order passed to Install. The results are checked only after a frame
    // has run.
    SceneManager::LoadScene(1);
    Engine::Instance().Frame(1.0f / 60);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Two");
    // There is no one.Start: the first scene is disabled and destroyed in its first frame before
    // its Start would run, while Two is woken and started within that same frame.
    EXPECT_EQ(Probe::Log(), (std::vector<std::string>{"one.Awake(1)", "one.OnEnable(1)", "one.OnDisable(1)",
                                                      "one.OnDestroy(1)", "two.Awake(2)", "two.OnEnable(2)",
                                                      "two.Start(2)"}));
}

}  // namespace
