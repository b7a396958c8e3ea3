// Prepared tweens: DOTweenAnimation components read from a scene file and played by id, and the adapter
// table through which other folders animate their own components.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/game_object.h"
#include "core/reflection.h"
#include "core/scene_manager.h"
#include "scene/scene_file.h"
#include "tween/dotween_animation.h"
#include "tween/tween.h"
#include "tween/tween_targets.h"
#include "tween_fixture.h"

namespace {
// Stands in for a UI component with an alpha, animated through the "Fade" adapter.
class Faded : public Component {
  public:
    // Starts at 0, so the fade to 1 in the scene has a distance to cover.
    float alpha = 0;
};
// Registration ties the type name to the class and its field, and the scene below names "Faded" as
// a component type on Panel.
BD_REGISTER_COMPONENT(Faded) {
    r.Field("alpha", &Faded::alpha);
}

// The value is never used: initialising this constant runs the lambda, so the adapter is in place
// before the first test plays a "Fade".
const bool kFadeAdapter = [] {
    TweenTargets::Register("Fade", [](GameObject* go, float end, float duration) -> std::optional<Tweener> {
        auto* f = go->GetComponent<Faded>();
        // An empty result means this object has nothing to fade. The Plain node takes this path,
        // and playing it logs a line and starts no tween.
        if (!f) return std::nullopt;
        return Tween::To(
            f, [f] { return f->alpha; }, [f](float a) { f->alpha = a; }, end, duration);
    });
    return true;
}();

// Three nodes share the id "TittleID", but Hidden is inactive, so playing it counts 2. Logo's
// animation drives its child Inner. Spinner has no id and starts by itself. "Wobbly" and "Wobble"
// are deliberately unknown names, one for an ease and one for a kind.
const char* kScene = R"({"scene": "Prepared", "nodes": [
    {"name": "Title", "pos": [0, -5], "components": [
        {"type": "DOTweenAnimation", "id": "TittleID", "animationType": "LocalMove", "endValueV3": [0, 5, 0],
         "duration": 0.5, "delay": 0.1, "easeType": "outBack"}]},
    {"name": "Logo", "components": [
        {"type": "DOTweenAnimation", "id": "TittleID", "animationType": "Scale", "endValueV3": [2, 2, 2],
         "duration": 0.5, "easeType": "Linear", "target": "/Logo/Inner"}],
     "children": [{"name": "Inner"}]},
    {"name": "Hidden", "active": false, "components": [
        {"type": "DOTweenAnimation", "id": "TittleID", "animationType": "Move", "endValueV3": [9, 9, 0]}]},
    {"name": "Spinner", "components": [
        {"type": "DOTweenAnimation", "animationType": "Rotate", "endValueV3": [0, 0, 90], "duration": 0.5,
         "easeType": "Linear", "loops": -1, "loopType": "Yoyo", "autoPlay": true}]},
    {"name": "Drop", "pos": [3, 0], "components": [
        {"type": "DOTweenAnimation", "id": "Drop", "animationType": "Move", "endValueV3": [0, 10, 0],
         "isFrom": true, "isRelative": true, "duration": 0.5, "easeType": "Linear"}]},
    {"name": "Hop", "components": [
        {"type": "DOTweenAnimation", "id": "Hop", "animationType": "Jump", "endValueV3": [2, 0, 0],
         "jumpPower": 3, "numJumps": 1, "duration": 0.5, "easeType": "Linear", "loops": 2,
         "loopType": "Incremental"}]},
    {"name": "Panel", "components": [{"type": "Faded"},
        {"type": "DOTweenAnimation", "id": "FadeIn", "animationType": "Fade", "endValueFloat": 1,
         "duration": 0.5, "easeType": "Wobbly"}]},
    {"name": "Plain", "components": [
        {"type": "DOTweenAnimation", "id": "FadePlain", "animationType": "Fade", "endValueFloat": 1},
        {"type": "DOTweenAnimation", "id": "Broken", "animationType": "Wobble"}]}]})";

// Compares axis by axis with a tolerance, for values read part-way through a tween, where frame
// times have been summed as floats.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

// The log since the last look holds one line, containing `text`.
void ExpectOneLine(const std::string& text) {
    // Taking the lines also empties the log, so a second call in the same test sees only what came
    // after the first.
    const std::vector<std::string> lines = Debug::TakeLines();
    // Stops the helper here when the log is empty, as lines[0] below would then be out of range.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(text), std::string::npos) << lines[0];
}

// Each test gets the scene written to disk, installed and loaded afresh, so it covers the path
// from JSON to running tween.
class PreparedTweens : public TweenTest {
  protected:
    void SetUp() override {
        TweenTest::SetUp();
        Debug::SetEcho(false);
        // The process id keeps test processes running side by side out of each other's folders.
        dir_ = std::filesystem::temp_directory_path() / ("bd_tween_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
        // Both streams are temporaries, closed at the end of their statements, so the files are
        // complete before Install reads the folder.
        std::ofstream(dir_ / "build.json") << R"({"scenes": ["Prepared"]})";
        std::ofstream(dir_ / "Prepared.scene.json") << kScene;
        std::string error;
        ASSERT_TRUE(SceneFiles::Install(dir_.string(), error)) << error;
        ASSERT_TRUE(SceneManager::LoadNow("Prepared", error)) << error;
    }
    void TearDown() override {
        TweenTest::TearDown();
        Debug::SetEcho(true);
        std::filesystem::remove_all(dir_);
    }
    static Transform* Node(const char* name) {
        GameObject* go = GameObject::Find(name);
        // EXPECT rather than ASSERT, because ASSERT's bare return does not compile in a function
        // that returns a value.
        EXPECT_NE(go, nullptr) << name;
        return go ? go->transform() : nullptr;
    }
    std::filesystem::path dir_;
};

TEST_F(PreparedTweens, FieldsComeFromTheSceneFile) {
    auto* a = Node("Title")->gameObject()->GetComponent<DOTweenAnimation>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->id, "TittleID");
    EXPECT_EQ(a->animationType, "LocalMove");
    EXPECT_EQ(a->endValueV3, Vector3(0, 5, 0));
    EXPECT_FLOAT_EQ(a->duration, 0.5f);
    EXPECT_FLOAT_EQ(a->delay, 0.1f);
    // Title's JSON gives neither loops nor autoPlay, so these two check the component's defaults.
    EXPECT_EQ(a->loops, 1);
    EXPECT_FALSE(a->autoPlay);
    auto* logo = Node("Logo")->gameObject()->GetComponent<DOTweenAnimation>();
    EXPECT_EQ(logo->target.get(), Node("Inner")->gameObject());
}

TEST_F(PreparedTweens, PlayStartsEveryActiveAnimationWithTheId) {
    Frames(2);
    EXPECT_EQ(Node("Title")->localPosition(), Vector3(0, -5, 0));  // not auto-played
    EXPECT_EQ(DOTween::Play("TittleID"), 2);
    // 15 frames are 0.25 s, half of the linear 0.5 s scale: 1 + (2 - 1) × 0.5 = 1.5.
    Frames(15);
    ExpectNear(Node("Inner")->localScale(), {1.5f, 1.5f, 1.5f});  // the target, not the holder
    EXPECT_EQ(Node("Logo")->localScale(), Vector3::one());
    // 36 frames in all make 0.6 s, which is Title's 0.1 s delay plus its 0.5 s move.
    Frames(21);
    EXPECT_EQ(Node("Title")->localPosition(), Vector3(0, 5, 0));
    EXPECT_EQ(Node("Inner")->localScale(), Vector3(2, 2, 2));
    for (GameObject* root : Engine::Instance().Roots())
        if (root->name() == "Hidden") {
            EXPECT_EQ(root->transform()->position(), Vector3::zero());
        }
    EXPECT_EQ(DOTween::Play("NoSuchId"), 0);
}

TEST_F(PreparedTweens, PlayingAgainRestartsFromTheStart) {
    DOTween::Play("TittleID");
    Frames(20);
    EXPECT_GT(Node("Title")->localPosition().y, -5);
    EXPECT_EQ(DOTween::Play("TittleID"), 2);
    // Checked before any frame runs: Play itself puts the targets back at their start values.
    EXPECT_EQ(Node("Title")->localPosition(), Vector3(0, -5, 0));
    EXPECT_EQ(Node("Inner")->localScale(), Vector3::one());
    Frames(36);
    EXPECT_EQ(Node("Title")->localPosition(), Vector3(0, 5, 0));
    // Both "TittleID" tweens have ended, while Spinner's loops of -1 keep it going.
    EXPECT_EQ(DOTween::ActiveCount(), 1);  // the spinner
}

TEST_F(PreparedTweens, AutoPlayLoopsFromStart) {
    Frames(16);  // Start runs in the first frame, and the tween advances in that frame too
    // One loop is 30 frames, so 16 frames give 90 × 16 / 30 = 48 degrees.
    EXPECT_NEAR(Node("Spinner")->rotationZ(), 90 * 16 / 30.0f, 1e-3);
    Frames(30);
    // Frame 46 is 16 frames into the returning Yoyo loop, leaving 14 of 30: 42 degrees.
    EXPECT_NEAR(Node("Spinner")->rotationZ(), 90 * 14 / 30.0f, 1e-3);  // on its way back
}

TEST_F(PreparedTweens, FromRelativeJumpsAwayAndComesBack) {
    EXPECT_EQ(DOTween::Play("Drop"), 1);
    // With isFrom and isRelative the end value is an offset to start from: (3, 0) + (0, 10) = (3,
    // 10), and the tween runs back to the node's own place.
    EXPECT_EQ(Node("Drop")->position(), Vector3(3, 10, 0));
    Frames(15);
    EXPECT_NEAR(Node("Drop")->position().y, 5, 1e-3);
    Frames(15);
    EXPECT_EQ(Node("Drop")->position(), Vector3(3, 0, 0));
}

TEST_F(PreparedTweens, JumpsWithTheirPowerAndLoops) {
    EXPECT_EQ(DOTween::Play("Hop"), 1);
    Frames(15);
    // Half-way through the 30-frame jump is its top, at the jumpPower of 3.
    EXPECT_NEAR(Node("Hop")->position().y, 3, 1e-3);
    Frames(45);
    // 60 frames are two loops. Incremental starts the second where the first ended, so x reaches 2
    // + 2 = 4.
    EXPECT_EQ(Node("Hop")->position(), Vector3(4, 0, 0));
}

TEST_F(PreparedTweens, AdapterKindsUseTheRegisteredAdapterAndBadNamesFallBack) {
    // Drops whatever loading the scene logged, so that ExpectOneLine counts only what Play writes.
    Debug::TakeLines();
    EXPECT_EQ(DOTween::Play("FadeIn"), 1);
    ExpectOneLine("unknown easeType \"Wobbly\", using OutQuad");
    Frames(30);
    EXPECT_EQ(Node("Panel")->gameObject()->GetComponent<Faded>()->alpha, 1.0f);
}

TEST_F(PreparedTweens, UnknownKindsAndMissingComponentsLogOneLineAndPlayNothing) {
    Debug::TakeLines();
    EXPECT_EQ(DOTween::Play("Broken"), 0);
    ExpectOneLine("/Plain: unknown animationType \"Wobble\"");
    // "Fade" is a known kind here, unlike "Wobble"; it fails because Plain carries no Faded for
    // the adapter to find.
    EXPECT_EQ(DOTween::Play("FadePlain"), 0);
    ExpectOneLine("/Plain has no component that \"Fade\" can animate");
    // Zero even with Spinner in the scene, since no frame has run to start it.
    EXPECT_EQ(DOTween::ActiveCount(), 0);
}

TEST_F(PreparedTweens, DestroyingTheComponentEndsItsTween) {
    auto* a = Node("Logo")->gameObject()->GetComponent<DOTweenAnimation>();
    DOTween::Play("TittleID");
    // The handle is copied out first, so the tween can be queried after the component is gone.
    Tweener t = a->tween();
    EXPECT_TRUE(t.IsActive());
    Destroy(a);
    // One frame is far short of the tween's 30, so it can't have ended by finishing.
    Frames(1);
    EXPECT_FALSE(t.IsActive());
}
}  // namespace
