// Objects that outlive scene loads: PersistentSingleton's one instance, and DontDestroy.
#include "Script/DontDestroy.h"
#include "UlvaneAds/Scripts/Utilities/PersistentSingleton.h"
#include "core/engine.h"
#include "game_state_fixture.h"

namespace {
class Keeper : public PersistentSingleton<Keeper> {};

// Runs a step when it wakes, before the objects after it in the scene.
class Caller : public Component {
  public:
    std::function<void()> onAwake;
    void Awake() override { onAwake(); }
};

bool Survives(GameObject* go) {
    const auto& kept = Engine::Instance().dontDestroyScene()->roots;
    return std::find(kept.begin(), kept.end(), go) != kept.end();
}
}  // namespace

TEST_F(GameStateTest, FirstSingletonKeepsTheSlotAndSurvivesTheSecondIsDestroyed) {
    Ref<Keeper> first, second;
    Ref<GameObject> secondObject, secondChild;
    LoadScene("A", [&] {
        first = Node("AdManager")->AddComponent<Keeper>();
        secondObject = Node("AdManagerCopy");
        secondChild = Node("Part", secondObject);
        second = secondObject->AddComponent<Keeper>();
    });
    EXPECT_EQ(Keeper::Instance(), first.get());
    Frames(1);
    EXPECT_FALSE(secondObject);  // the whole object, children included
    EXPECT_FALSE(secondChild);
    EXPECT_TRUE(Survives(first->gameObject()));

    LoadScene("B", [&] { Node("Other"); });
    ASSERT_TRUE(first);
    EXPECT_EQ(Keeper::Instance(), first.get());
    EXPECT_EQ(FindObjectsOfType<Keeper>().size(), 1u);

    // A later scene bringing its own copy keeps the first.
    Ref<GameObject> third;
    LoadScene("C", [&] { (third = Node("AdManager"))->AddComponent<Keeper>(); });
    Frames(1);
    EXPECT_FALSE(third);
    EXPECT_EQ(Keeper::Instance(), first.get());
}

TEST_F(GameStateTest, SingletonInstanceInASceneWithoutOneMakesExactlyOne) {
    LoadScene("A", [&] { Node("Camera"); });
    Keeper* made = Keeper::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(Keeper::Instance(), made);
    EXPECT_EQ(FindObjectsOfType<Keeper>().size(), 1u);
    EXPECT_EQ(made->gameObject()->name(), "New Game Object");  // no name given
    EXPECT_EQ(made->gameObject()->components().size(), 1u);
    EXPECT_TRUE(Survives(made->gameObject()));
    Frames(1);
    ASSERT_EQ(Keeper::Instance(), made);
}

TEST_F(GameStateTest, SingletonInstanceFindsOneThatHasNotWokenYet) {
    Ref<Keeper> placed;
    Keeper* found = nullptr;
    LoadScene("A", [&] {
        Node("Early")->AddComponent<Caller>()->onAwake = [&] { found = Keeper::Instance(); };
        placed = Node("AdManager")->AddComponent<Keeper>();
    });
    EXPECT_EQ(found, placed.get());
    EXPECT_EQ(FindObjectsOfType<Keeper>().size(), 1u);
}

// DontDestroy keeps its object from its scene's start on; a scene loaded again (the splash after each
// Retry of the no-network panel) brings a second object of the same name, which is refused whole before
// any of its Starts, while a kept object of another name is kept beside the first.
TEST_F(GameStateTest, DontDestroyKeepsItsObjectAndRefusesASecondOfTheSameName) {
    struct Counter : Component {
        int* starts = nullptr;
        void Start() override { ++*starts; }
    };
    int starts = 0;
    Ref<GameObject> a, again, other;
    LoadScene("A", [&] { (a = Node("Checker"))->AddComponent<DontDestroy>(); });
    EXPECT_FALSE(Survives(a));  // not before the scene starts
    Frames(1);
    EXPECT_TRUE(Survives(a));
    LoadScene("B", [&] {
        again = Node("Checker");
        again->AddComponent<Counter>()->starts = &starts;
        again->AddComponent<DontDestroy>();
        (other = Node("Other"))->AddComponent<DontDestroy>();
    });
    Frames(1);
    EXPECT_TRUE(a && Survives(a));
    EXPECT_FALSE(again);
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(other && Survives(other));
}
