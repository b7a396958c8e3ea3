/*
 * Pins down the order in which the engine calls component callbacks, and what lookups and scene
 * loads see along the way. Probe components append "tag.Callback" strings to one shared list,
 * which the tests compare with the expected sequence after stepping the engine in frames of 1/60
 * s. Tests usually clear the list once their objects are set up, so that only the calls under test
 * remain. The scene tests add a small builder that makes one probe per scene, or fails halfway.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/engine.h"
#include "core/game_object.h"
#include "core/reflection.h"
#include "core/scene_manager.h"
#include "core/time.h"

namespace {
// Shared by all probes, so the order between different objects shows as well as the order within
// one.
std::vector<std::string> g_calls;

class Probe : public Component {
  public:
    std::string tag = "p";
    void Awake() override { g_calls.push_back(tag + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag + ".Start"); }
    void FixedUpdate() override { g_calls.push_back(tag + ".FixedUpdate"); }
    void Update() override { g_calls.push_back(tag + ".Update"); }
    void LateUpdate() override { g_calls.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
    void OnApplicationPause(bool paused) override {
        g_calls.push_back(tag + (paused ? ".Pause" : ".Resume"));
    }
};

// Overrides no callback, so it should cost the engine nothing per frame.
class Quiet : public Component {};

Probe* MakeProbe(const std::string& name, const std::string& tag, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    auto* p = go->AddComponent<Probe>();
    // Set only after AddComponent: on an active object outside a scene build, Awake and OnEnable
    // have already been recorded under the default tag "p". Tests that expect those two under
    // their own tag need an inactive object or a scene builder, where waking comes later.
    p->tag = tag;
    return p;
}

class LifecycleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Instance().Reset();
        // Cleared after the reset, so that callbacks the reset may trigger on leftover objects
        // don't reach the test.
        g_calls.clear();
    }
    void TearDown() override { Engine::Instance().Reset(); }
    static void Frame() { Engine::Instance().Frame(1.0f / 60); }
};

TEST_F(LifecycleTest, FirstFrameRunsStartBeforeUpdateAndFixedStepsFollowElapsedTime) {
    MakeProbe("A", "a");
    g_calls.clear();  // Awake/OnEnable ran at AddComponent
    Frame();          // t = 1/60: no 0.02 s step has elapsed yet
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate"}));
    g_calls.clear();
    Frame();  // t = 2/60 = 0.0333: one fixed step
    // No second a.Start: it runs once, ahead of the first update.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, OnlyOverriddenCallbacksAreListed) {
    // Compared with a reading rather than with zero, so the test doesn't depend on what the engine
    // itself may list.
    const int before = Engine::Instance().updateListSize();
    for (int i = 0; i < 10; ++i) GameObject::Create("q")->AddComponent<Quiet>();
    EXPECT_EQ(Engine::Instance().updateListSize(), before);
    MakeProbe("p", "p");
    EXPECT_EQ(Engine::Instance().updateListSize(), before + 1);
}

TEST_F(LifecycleTest, DeactivationDisablesTheSubtreeAndReactivationDoesNotAwakeTwice) {
    Probe* parent = MakeProbe("Parent", "parent");
    MakeProbe("Child", "child", parent->transform());
    g_calls.clear();
    parent->gameObject()->SetActive(false);
    // The parent comes before the child both when disabling and when enabling.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"parent.OnDisable", "child.OnDisable"}));
    EXPECT_FALSE(parent->transform()->GetChild(0)->gameObject()->activeInHierarchy());
    // The child's own flag stays true; it is inactive only through its parent, which is why
    // reactivating the parent alone brings it back.
    EXPECT_TRUE(parent->transform()->GetChild(0)->gameObject()->activeSelf());
    g_calls.clear();
    parent->gameObject()->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"parent.OnEnable", "child.OnEnable"}));
}

TEST_F(LifecycleTest, InactiveObjectIsNotAwokenUntilActivated) {
    GameObject* go = GameObject::Create("Off");
    go->SetActive(false);
    // The tag is in place in time here, because Awake waits until the object is activated.
    go->AddComponent<Probe>()->tag = "off";
    Frame();
    EXPECT_TRUE(g_calls.empty());
    go->SetActive(true);
    Frame();
    // The frame spent inactive still advanced the clock: this second frame reaches 2/60 = 0.033 s,
    // past the 0.02 s step, hence the FixedUpdate. Start still comes before it.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"off.Awake", "off.OnEnable", "off.Start", "off.FixedUpdate",
                                                 "off.Update", "off.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateAndStartWaitsForEnable) {
    Probe* p = MakeProbe("A", "a");
    p->SetEnabled(false);
    // Drops the calls from creation and the OnDisable that switching off may record.
    g_calls.clear();
    Frame();
    EXPECT_TRUE(g_calls.empty());
    p->SetEnabled(true);
    Frame();
    // Only the first two entries matter: the component was disabled before its first frame, so its
    // Start is still due and must follow OnEnable.
    EXPECT_EQ(g_calls.front(), "a.OnEnable");
    EXPECT_EQ(g_calls[1], "a.Start");
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    Probe* p = MakeProbe("A", "a");
    Ref<GameObject> ref(p->gameObject());
    Frame();
    g_calls.clear();
    Destroy(p->gameObject());
    EXPECT_TRUE(ref);  // still there until the frame ends
    Frame();
    // The doomed object still gets a full round of updates in this frame; OnDisable and OnDestroy
    // come after LateUpdate.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.FixedUpdate", "a.Update", "a.LateUpdate", "a.OnDisable",
                                                 "a.OnDestroy"}));
    // The Ref turns false by itself once its object is gone, so holders can test it instead of
    // keeping a raw pointer.
    EXPECT_FALSE(ref);
    EXPECT_EQ(GameObject::Find("A"), nullptr);
}

TEST_F(LifecycleTest, FindAndFindObjectOfTypeSeeOnlyActiveObjects) {
    Probe* a = MakeProbe("Same", "a");
    a->gameObject()->SetActive(false);
    Probe* b = MakeProbe("Same", "b");
    EXPECT_EQ(GameObject::Find("Same"), b->gameObject());
    EXPECT_EQ(FindObjectOfType<Probe>(), b);
    // With inactive objects included, the one created first is found, although it is switched off.
    EXPECT_EQ(FindObjectOfType<Probe>(true), a);
    b->gameObject()->SetActive(false);
    EXPECT_EQ(GameObject::Find("Same"), nullptr);
    EXPECT_EQ(FindObjectOfType<Probe>(), nullptr);
}

// A second base puts the interface part away from the start of the object.
struct Tagged {
    virtual ~Tagged() = default;
    // A value to read through the interface pointer: a remembered lookup that left out the pointer
    // offset would be unlikely to yield 7.
    int tag = 7;
};
class QuietTagged : public Quiet, public Tagged {};

TEST_F(LifecycleTest, ComponentLookupsByBaseAndInterfaceStayRightWhenRepeated) {
    GameObject* go = GameObject::Create("A");
    auto* probe = go->AddComponent<Probe>();
    auto* both = go->AddComponent<QuietTagged>();
    GameObject* other = GameObject::Create("B");
    auto* second = other->AddComponent<QuietTagged>();
    // The answers per concrete type are remembered: ask each more than once, on more than one object.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(go->GetComponent<Quiet>(), both);
        // The cast shifts the pointer to the Tagged part, so this compares the adjusted address
        // and not the start of the object.
        EXPECT_EQ(go->GetComponent<Tagged>(), static_cast<Tagged*>(both));
        EXPECT_EQ(go->GetComponent<Tagged>()->tag, 7);
        // Both components match the common base; the one added first wins.
        EXPECT_EQ(go->GetComponent<Component>(), probe);
        EXPECT_EQ(other->GetComponent<Tagged>(), static_cast<Tagged*>(second));
        // A miss on this object must hold even though the other object does have a Probe.
        EXPECT_EQ(other->GetComponent<Probe>(), nullptr);
        EXPECT_EQ(go->GetComponents<Tagged>(), (std::vector<Tagged*>{both}));
        EXPECT_EQ(go->GetComponents<Component>().size(), 2u);
    }
}

TEST_F(LifecycleTest, ApplicationPauseReachesEveryAwokenComponent) {
    MakeProbe("A", "a");
    g_calls.clear();
    Engine::Instance().SendApplicationPause(true);
    Engine::Instance().SendApplicationPause(false);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Pause", "a.Resume"}));
}

class SceneTest : public LifecycleTest {
  protected:
    void SetUp() override {
        LifecycleTest::SetUp();
        // Positions in this list are the build indices: One is 0, Two is 1, Broken is 2.
        SceneManager::SetBuildList({"One", "Two", "Broken"});
        SceneManager::SetBuilder([](const std::string& name, std::string& error) {
            if (name == "Broken") {
                // Leaves an object behind before failing, so that the load has something half
                // built to throw away.
                MakeProbe("Half", "half");
                error = "bad file";
                return false;
            }
            MakeProbe(name + "Root", name);
            return true;
        });
    }
};

TEST_F(SceneTest, LoadTakesEffectAtTheStartOfTheNextFrameAndKeepsSurvivors) {
    std::string error;
    ASSERT_TRUE(SceneManager::LoadNow("One", error));
    Probe* keeper = MakeProbe("Keeper", "keeper");
    DontDestroyOnLoad(keeper->gameObject());
    Frame();
    g_calls.clear();
    SceneManager::LoadScene("Two");
    // The load is only queued at this point; the old scene stays active until the next frame
    // begins.
    EXPECT_EQ(SceneManager::GetActiveScene().name, "One");
    Frame();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Two");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
    EXPECT_EQ(GameObject::Find("OneRoot"), nullptr);
    EXPECT_NE(GameObject::Find("Keeper"), nullptr);
    // Old scene torn down, new one woken, then the frame goes on.
    EXPECT_EQ(std::vector<std::string>(g_calls.begin(), g_calls.begin() + 5),
              (std::vector<std::string>{"One.OnDisable", "One.OnDestroy", "Two.Awake", "Two.OnEnable",
                                        "Two.Start"}));
}

TEST_F(SceneTest, FailedBuildLeavesTheRunningSceneUntouched) {
    std::string error;
    ASSERT_TRUE(SceneManager::LoadNow("One", error));
    g_calls.clear();
    EXPECT_FALSE(SceneManager::LoadNow("Broken", error));
    EXPECT_EQ(error, "bad file");
    // It also shows that the old scene was not torn down first: One would have recorded OnDisable
    // and OnDestroy.
    EXPECT_TRUE(g_calls.empty());  // the half-built objects were never woken
    EXPECT_EQ(SceneManager::GetActiveScene().name, "One");
    EXPECT_NE(GameObject::Find("OneRoot"), nullptr);
    EXPECT_EQ(GameObject::Find("Half"), nullptr);
}

TEST_F(SceneTest, LoadByIndexAndUnknownNamesAreRefused) {
    // Index 5 is past the three listed scenes and "Nowhere" is not among them, so neither queues a
    // load. Index 0 is valid and takes effect in the next frame.
    SceneManager::LoadScene(5);
    SceneManager::LoadScene("Nowhere");
    EXPECT_FALSE(SceneManager::loadPending());
    SceneManager::LoadScene(0);
    Frame();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "One");
}

TEST_F(SceneTest, DontDestroyOnLoadRefusesChildren) {
    Probe* parent = MakeProbe("P", "p");
    Probe* child = MakeProbe("C", "c", parent->transform());
    // The refusal shows only in its effect: the child goes with its parent when the next scene
    // loads.
    DontDestroyOnLoad(child->gameObject());
    std::string error;
    ASSERT_TRUE(SceneManager::LoadNow("Two", error));
    EXPECT_EQ(GameObject::Find("C"), nullptr);
}
}  // namespace
