/*
 * Exercises the reflection layer through one registered component: JSON values are read into its
 * fields and written back, and event bindings are turned into calls of its methods. Reading has
 * two steps. A reader handles plain values at once but hands node paths to the load context, which
 * keeps them until Finish looks the objects up, so references and bindings can be checked only
 * after Finish. The engine is shared by all tests and is reset around each one.
 */
#include <gtest/gtest.h>

#include "core/engine.h"
#include "core/event.h"
#include "core/game_object.h"
#include "core/json.h"
#include "core/reflection.h"

namespace {
// The component under test, with one field for each kind of value the readers are tried on. calls
// is left out of the registration below: it is a journal in which Ping leaves -1 and Take leaves
// its argument.
class Settings : public Component {
  public:
    int count = 0;
    float speed = 0;
    std::optional<std::string> label;
    Color tint;
    std::vector<Vector3> marks;
    Ref<GameObject> target;
    std::vector<int> calls;
    void Ping() { calls.push_back(-1); }
    void Take(int v) { calls.push_back(v); }
};

BD_REGISTER_COMPONENT(Settings) {
    r.Field("count", &Settings::count);
    r.Field("speed", &Settings::speed);
    r.Field("label", &Settings::label);
    r.Field("tint", &Settings::tint);
    r.Field("marks", &Settings::marks);
    r.Field("target", &Settings::target);
    r.Method("Ping", &Settings::Ping);
    r.Method("Take", &Settings::Take);
}

// Resolves paths against the object names directly: enough to exercise the value readers.
class FakeContext : public LoadContext {
  public:
    std::vector<std::string> errors;
    // Paths waiting for Finish, each with the callback that takes the object found and returns an
    // error text, empty on success.
    std::vector<std::pair<std::string, std::function<std::string(GameObject*)>>> pending;
    void Error(std::string message) override { errors.push_back(std::move(message)); }
    void ResolveNode(const std::string& path, std::function<std::string(GameObject*)> assign) override {
        pending.emplace_back(path, std::move(assign));
    }
    // Runs after the reads, when the objects named by the paths exist. A path that finds nothing
    // becomes a "dangling" error and its callback is not called. The list is not emptied, so a
    // second call would assign everything again.
    void Finish() {
        for (auto& [path, assign] : pending) {
            GameObject* go = GameObject::Find(path);
            std::string e = go ? assign(go) : "dangling " + path;
            if (!e.empty()) errors.push_back(e);
        }
    }
};

class ReflectionTest : public ::testing::Test {
  protected:
    // Objects live in the one engine instance, so a leftover "Controller" or "Settings" from
    // another test could be found by name or type here.
    void SetUp() override { Engine::Instance().Reset(); }
    void TearDown() override { Engine::Instance().Reset(); }
};

TEST_F(ReflectionTest, FieldsReadAndWriteEveryKind) {
    Component* c = GameObject::Create("Holder")->AddComponent("Settings");
    ASSERT_NE(c, nullptr);
    GameObject::Create("Aim");
    const TypeInfo* t = c->type();
    FakeContext ctx;
    const Json values = Json::parse(R"({"count": 3, "speed": 2.5, "label": "", "tint": "#ff000080",
        "marks": [[1, 2], [3, 4, 5]], "target": "Aim"})");
    for (auto& [key, value] : values.items()) ASSERT_TRUE(t->FindField(key)->read(c, value, ctx)) << key;
    ctx.Finish();
    EXPECT_TRUE(ctx.errors.empty());
    auto* s = static_cast<Settings*>(c);
    EXPECT_EQ(s->label, std::optional<std::string>(""));  // empty text is a value, not nothing
    // The last two hex digits are alpha: 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(s->tint.a, 128 / 255.0f, 1e-6);
    // A mark given as two numbers gets z = 0, and writing gives all three back.
    EXPECT_EQ(t->FindField("marks")->write(c), Json::parse("[[1.0, 2.0, 0.0], [3.0, 4.0, 5.0]]"));
    // The path was read as "Aim" but is written from the root, with a leading slash.
    EXPECT_EQ(t->FindField("target")->write(c), Json("/Aim"));
    // null clears an optional field, where the empty text above had set it.
    EXPECT_EQ(t->FindField("label")->read(c, nullptr, ctx), true);
    EXPECT_FALSE(s->label.has_value());
}

TEST_F(ReflectionTest, WrongValueTypesAreReportedNotApplied) {
    Component* c = GameObject::Create("Holder")->AddComponent("Settings");
    const TypeInfo* t = c->type();
    struct Case {
        const char* field;
        const char* json;
    } cases[] = {{"count", "2.5"},    {"count", "\"3\""}, {"speed", "true"}, {"label", "4"},
                 {"tint", "\"red\""}, {"marks", "[[1]]"}, {"target", "7"}};
    for (const Case& k : cases) {
        // A fresh context for each case keeps the count below to that case's own error.
        FakeContext ctx;
        EXPECT_FALSE(t->FindField(k.field)->read(c, Json::parse(k.json), ctx)) << k.field << " " << k.json;
        EXPECT_EQ(ctx.errors.size(), 1u) << k.field;
    }
    // Both bad counts, 2.5 and the text "3", were refused without being rounded or converted, so
    // the initial 0 stands.
    EXPECT_EQ(static_cast<Settings*>(c)->count, 0);
}

TEST_F(ReflectionTest, EventBindingsCallMethodsWithTheirArgumentsInOrder) {
    GameObject::Create("Controller")->AddComponent("Settings");
    Event onClick;
    FakeContext ctx;
    ASSERT_TRUE(FieldTraits<Event>::Read(
        Json::parse(R"(["Controller:Settings.Ping", {"call": "Controller:Settings.Take", "arg": 7}])"),
        onClick, ctx));
    ctx.Finish();
    ASSERT_TRUE(ctx.errors.empty());
    onClick.Invoke();
    auto* s = FindObjectOfType<Settings>();
    // -1 from Ping before 7 from Take shows both the order of the bindings and the argument passed
    // on.
    EXPECT_EQ(s->calls, (std::vector<int>{-1, 7}));
    EXPECT_EQ(onClick.labels(), (std::vector<std::string>{"Settings.Ping", "Settings.Take"}));
}

TEST_F(ReflectionTest, BadBindingsAreReported) {
    GameObject::Create("Controller")->AddComponent("Settings");
    for (const char* binding :
         {R"(["Controller:Nothing.Ping"])", R"(["Controller:Settings.Nope"])", R"(["no colon here"])",
          R"([{"call": "Controller:Settings.Take"}])",
          R"([{"call": "Controller:Settings.Take", "arg": "x"}])",
          R"([{"call": "Controller:Settings.Ping", "arg": 1}])", R"(["Missing:Settings.Ping"])"}) {
        Event e;
        FakeContext ctx;
        // The result is not asserted because a binding may fail at either step: the object
        // "Missing" is looked up only in Finish, so its error cannot appear before that.
        FieldTraits<Event>::Read(Json::parse(binding), e, ctx);
        ctx.Finish();
        EXPECT_FALSE(ctx.errors.empty()) << binding;
    }
}

// A component type known to nobody: no registration.
class Unregistered : public Component {};

TEST_F(ReflectionTest, ATypeIsKnownByNameAndByTypeAndAttachedComponentsCarryItsNumber) {
    const TypeInfo* byName = Registry::Instance().Find("Settings");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(Registry::Instance().Find(std::type_index(typeid(Settings))), byName);
    EXPECT_EQ(Registry::Instance().Find(std::type_index(typeid(Unregistered))), nullptr);

    GameObject* node = GameObject::Create("X");
    Component* settings = node->AddComponent("Settings");
    auto* unregistered = node->AddComponent<Unregistered>();
    auto* again = GameObject::Create("Y")->AddComponent<Settings>();
    EXPECT_EQ(settings->type(), byName);
    EXPECT_EQ(again->type(), byName);
    // Without a registration there is no type info, yet the component still has a concrete type of
    // its own, and GetComponent finds it by that class.
    EXPECT_EQ(unregistered->type(), nullptr);
    EXPECT_EQ(settings->concreteType(), again->concreteType());
    EXPECT_NE(settings->concreteType(), unregistered->concreteType());
    EXPECT_EQ(node->GetComponent<Settings>(), settings);
    EXPECT_EQ(node->GetComponent<Unregistered>(), unregistered);
}

TEST_F(ReflectionTest, UnknownTypeNameAddsNothing) {
    EXPECT_EQ(GameObject::Create("X")->AddComponent("NoSuchThing"), nullptr);
    EXPECT_NE(Registry::Instance().Find("Settings"), nullptr);
}
}  // namespace
