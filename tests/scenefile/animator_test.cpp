// Keyframed clips of the Animator, written in scene files.
#include <gtest/gtest.h>

#include "core/engine.h"
#include "render/animator.h"
#include "render/sprite_renderer.h"
#include "scene_fixture.h"

namespace {

// Each test gets the same small tree, so clips can use fixed paths. Calls on /Rig records what
// clip events call. Name sits under Left, both with sprites, to show whether a tint reaches
// children, and Burst starts inactive so that an "active" track has something to switch on.
class AnimatorTest : public SceneFileTest {
  protected:
    // A scene with an animator on /Rig holding `clips`; `enabled` as the scene gives it.
    void LoadRig(const std::string& clips, bool enabled = true, const std::string& controller = "") {
        // The clips are pasted in as raw JSON, so a test must pass a complete array.
        Write("One.scene.json", R"({"scene": "One", "nodes": [
            {"name": "Rig", "components": [{"type": "Calls"},
                {"type": "Animator", "enabled": )" +
                                    std::string(enabled ? "true" : "false") + R"(, "controller": ")" +
                                    controller + R"(", "clips": )" + clips + R"(}],
             "children": [
                {"name": "Left", "components": [{"type": "SpriteRenderer"}],
                 "children": [{"name": "Name", "components": [{"type": "SpriteRenderer"}]}]},
                {"name": "Burst", "active": false}]}]})");
        Install({"One"});
        ASSERT_TRUE(Load("One")) << error;
    }
    // Steps the engine by a fixed 1/60 s, so 30 frames are half a second whatever the machine's
    // speed.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Instance().Frame(1.0f / 60);
    }
    Animator* animator() { return Get<Animator>("/Rig"); }
    Transform* left() { return Node("/Rig/Left")->transform(); }
    Color Tint(const std::string& path) { return Get<SpriteRenderer>(path)->color; }
};

TEST_F(AnimatorTest, TracksMoveScaleTurnTintAndSwitchNodesBetweenTheirKeys) {
    LoadRig(R"([{"name": "Intro", "tracks": [
        {"path": "Left", "property": "pos", "keys": [[0, [-700, 0]], [1, [-180, 100]]]},
        {"path": "Left", "property": "scale", "keys": [[0, 0], [1, 2]]},
        {"path": ".", "property": "rot", "keys": [[0.5, 0], [1, 90, "InQuad"]]},
        {"path": "Left", "property": "color", "children": true, "keys": [[0, "#ff000000"], [1, "#ff0000ff"]]},
        {"path": "Burst", "property": "active", "keys": [[0, false], [0.5, true]]}]}])");
    // Enabled from the start: time 0 is applied as the scene wakes.
    EXPECT_EQ(left()->localPosition(), Vector3(-700, 0, 0));
    // A scale key given as one number sets all three axes.
    EXPECT_EQ(left()->localScale(), Vector3(0, 0, 0));

    Frames(30);  // 0.5 s
    // Half-way between the keys at 0 and 1 s: x is -700 + 0.5 * 520 = -440, and y is 0.5 * 100 =
    // 50.
    EXPECT_NEAR(left()->localPosition().x, -440, 1e-3);
    EXPECT_NEAR(left()->localPosition().y, 50, 1e-3);
    EXPECT_NEAR(left()->localScale().z, 1, 1e-5);
    // The track names only Left; "children" carries the tint down to Name. Alpha runs from 00 to
    // ff, so it is half-way here, while green is 0 in both keys.
    EXPECT_NEAR(Tint("/Rig/Left/Name").a, 0.5f, 1e-5);
    EXPECT_EQ(Tint("/Rig/Left/Name").g, 0);
    EXPECT_NEAR(Node("/Rig")->transform()->localRotationZ(), 0, 1e-3);  // its first key
    EXPECT_TRUE(Node("/Rig/Burst")->activeSelf());
    Frames(15);  // 0.75 s: InQuad of a half-way stretch
    // The ease belongs to the key it leads to. From 0.5 to 1 s, time 0.75 is half-way; InQuad
    // squares 0.5 to 0.25, and 0.25 * 90 is 22.5 degrees.
    EXPECT_NEAR(Node("/Rig")->transform()->localRotationZ(), 22.5f, 1e-3);
    EXPECT_TRUE(animator()->isPlaying());

    Frames(30);  // past the end: the last keys hold, and the animator writes no more
    EXPECT_EQ(left()->localPosition(), Vector3(-180, 100, 0));
    EXPECT_FLOAT_EQ(Tint("/Rig/Left").a, 1);
    EXPECT_FALSE(animator()->isPlaying());
    // Moves the node by hand after the clip has ended: if the animator still wrote its last key,
    // the next frames would put the node back at (-180, 100).
    left()->SetLocalPosition({5, 5, 0});
    Frames(2);
    EXPECT_EQ(left()->localPosition(), Vector3(5, 5, 0));
}

TEST_F(AnimatorTest, AnAnimatorEnabledLaterStartsThenAndRestartsWhenEnabledAgain) {
    LoadRig(R"([{"tracks": [{"path": "Left", "property": "x", "keys": [[0, 10], [1, 20]]}]}])", false);
    left()->SetLocalPosition({3, 4, 0});
    Frames(30);
    EXPECT_EQ(left()->localPosition(), Vector3(3, 4, 0));  // nothing plays while disabled

    // Enabling applies time 0 within the call, which is why the position is checked before any
    // frame is played.
    animator()->SetEnabled(true);
    EXPECT_EQ(left()->localPosition(), Vector3(10, 4, 0));  // x only; y stays
    Frames(30);
    EXPECT_NEAR(left()->localPosition().x, 15, 1e-3);
    animator()->SetEnabled(false);
    animator()->SetEnabled(true);
    // Back at the first key, not at the 15 reached before: enabling again rewinds the clip instead
    // of resuming it.
    EXPECT_EQ(left()->localPosition().x, 10);
}

TEST_F(AnimatorTest, ALoopingClipStartsOverAndCallsItsEventsEveryCycle) {
    LoadRig(R"([{"name": "Idle", "loop": true,
        "tracks": [{"path": "Left", "property": "y", "keys": [[0, 0], [1, 60]]}],
        "events": [{"time": 0, "call": "/Rig:Calls.Ping"}, {"time": 0.5, "call": "/Rig:Calls.Take", "arg": 5}]}])");
    Calls* calls = Get<Calls>("/Rig");
    Frames(1);
    // The event at time 0 has been called once after the first frame, so starting the clip neither
    // skips nor doubles it.
    EXPECT_EQ(calls->calls, (std::vector<std::string>{"Ping"}));
    Frames(29);
    EXPECT_EQ(calls->calls.back(), "Take 5");
    Frames(36);  // 1.1 s: the second cycle has begun
    // 66 frames are 1.1 s, which is 0.1 s into the second cycle of a one-second clip: y is 0.1 *
    // 60 = 6. The time past the end carries over into the new cycle.
    EXPECT_NEAR(left()->localPosition().y, 6, 1e-2);
    // The second Ping belongs to the new cycle's time 0; its Take is not due until 1.5 s.
    EXPECT_EQ(calls->calls, (std::vector<std::string>{"Ping", "Take 5", "Ping"}));
    EXPECT_TRUE(animator()->isPlaying());
}

TEST_F(AnimatorTest, ACycleShorterThanAFrameCallsItsEventOncePerCycle) {
    // The last key, at 5 ms, gives the clip its length, so one frame of 16.7 ms spans more than
    // three cycles.
    LoadRig(R"([{"loop": true, "tracks": [{"path": "Left", "property": "x", "keys": [[0, 0], [0.005, 1]]}],
                 "events": [{"time": 0.001, "call": "/Rig:Calls.Ping"}]}])");
    Frames(2);  // cycles of 5 ms: the event at 1, 6, 11, ..., 31 ms falls within the first 33.3 ms
    // The first frame covers the events at 1, 6, 11 and 16 ms, the second those at 21, 26 and 31
    // ms: 4 + 3 = 7. Handling only one wrap per frame would lose calls.
    EXPECT_EQ(Get<Calls>("/Rig")->calls.size(), 7u);
}

TEST_F(AnimatorTest, TheControllerChoosesTheClipAndPlaySwitchesIt) {
    // Each clip has a single key, so x holds one value and tells which clip was applied: 1 for A,
    // 2 for B.
    LoadRig(R"([{"name": "A", "tracks": [{"path": "Left", "property": "x", "keys": [[0, 1]]}]},
                {"name": "B", "tracks": [{"path": "Left", "property": "x", "keys": [[0, 2]]}]}])",
            true, "B");
    EXPECT_EQ(left()->localPosition().x, 2);
    // Play applies the new clip's time 0 before it returns, with no frame in between; for a name
    // that no clip has it returns false.
    EXPECT_TRUE(animator()->Play("A"));
    EXPECT_EQ(left()->localPosition().x, 1);
    EXPECT_FALSE(animator()->Play("C"));
}

TEST_F(AnimatorTest, ClipErrorsAreErrorsOfTheSceneFile) {
    // A clip list that must be refused, and a piece of text that the load error must contain.
    struct Case {
        const char* clips;
        const char* message;
    };
    for (const Case& c : {
             Case{R"([{"tracks": [{"path": "Left", "property": "size", "keys": [[0, 1]]}]}])",
                  "a track's \"property\" is one of pos, x, y, scale, rot, color, alpha, active"},
             Case{R"([{"tracks": [{"path": "Left", "property": "pos", "keys": [[0, 1]]}]}])",
                  "a \"pos\" key takes [x, y] or [x, y, z]"},
             Case{R"([{"tracks": [{"path": "Left", "property": "x", "keys": [[1, 1], [0.5, 2]]}]}])",
                  "keys must be in order of time"},
             Case{R"([{"tracks": [{"path": "Left", "property": "x", "keys": [[0, 1, "Wobbly"]]}]}])",
                  "the third entry of a key is an ease name"},
             Case{R"([{"tracks": [{"path": "Right", "property": "x", "keys": [[0, 1]]}]}])",
                  "\"./Right\" resolves to nothing"},
             Case{R"([{"events": [{"time": 1, "call": "/Rig:Calls.Nope"}]}])",
                  "component type \"Calls\" has no method \"Nope\""},
             Case{R"([{"speed": 2}])", "a clip has no key \"speed\""},
         }) {
        // This tree has Left but no Right, and Calls has no Nope, so the path and event cases fail
        // on the lookup while the rest of their clip is well formed.
        Write("One.scene.json", R"({"scene": "One", "nodes": [{"name": "Rig", "components": [
            {"type": "Calls"}, {"type": "Animator", "clips": )" +
                                    std::string(c.clips) + R"(}], "children": [{"name": "Left"}]}]})");
        Install({"One"});
        EXPECT_FALSE(Load("One")) << c.clips;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

}  // namespace
