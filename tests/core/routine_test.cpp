/*
 * Drives a component's coroutines and delayed calls through fixed 1/60 s frames and compares what
 * ran, and in which frame, with exact expectations. Runner's routines and its Update write to the
 * shared g_log through Note, which stamps the current frame number, so a single list of strings
 * proves both order and timing. Frames moves the engine clock by hand, so nothing depends on real
 * time. The fixture resets the engine around each test, because the expected strings count frames
 * from 0. Runner adds an "update" line in its frames, which several tests strip before they
 * compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/engine.h"
#include "core/game_object.h"
#include "core/reflection.h"
#include "core/routine.h"
#include "core/scheduler.h"
#include "core/time.h"

namespace {
std::vector<std::string> g_log;

// Text and frame are joined as "begin@0", so a resume that comes one frame early or late fails the
// comparison even when the order is right.
void Note(const std::string& what) {
    g_log.push_back(what + "@" + std::to_string(Time::frameCount));
}

class Runner : public Component {
  public:
    int ticks = 0;
    void Update() override { Note("update"); }
    void Tick() { ticks++; }
    // Reached through Invoke, so the cancellation happens while the scheduler is in the middle of
    // making a call.
    void Stopper() { CancelInvoke("Tick"); }

    Routine Waits(float seconds) {
        Note("begin");
        co_await WaitForSeconds(seconds);
        Note("resumed");
    }
    Routine Frames() {
        co_await NextFrame();
        Note("next");
        co_await NextFrame();
        Note("next");
    }
    // The wait of 0.05 s is exactly 3 frames of 1/60 s, which fixes the frame number that the
    // Parent test expects.
    Routine Child() {
        Note("child");
        co_await WaitForSeconds(0.05f);
        Note("child done");
    }
    Routine Parent() {
        Note("parent");
        co_await Child();
        Note("parent done");
    }
    // Has no exit, so it ends only by being stopped or with its owner. It also shows that a wait
    // of 0 really gives up the frame: if it did not, the loop would hang the test.
    Routine Forever() {
        for (;;) co_await WaitForSeconds(0);
    }
    Routine DeactivatesItself() {
        co_await NextFrame();
        gameObject()->SetActive(false);
        Note("after deactivation");  // the current step finishes, then the routine is gone
        co_await NextFrame();
        Note("never");
    }
};

// Invoke takes a method by its name as text, so a method has to be listed here to be found. "Nope"
// is absent, which the unknown-method test relies on.
BD_REGISTER_COMPONENT(Runner) {
    r.Method("Tick", &Runner::Tick);
    r.Method("Stopper", &Runner::Stopper);
}

class RoutineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Instance().Reset();
        g_log.clear();
        runner = GameObject::Create("R")->AddComponent<Runner>();
    }
    void TearDown() override { Engine::Instance().Reset(); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Instance().Frame(1.0f / 60);
    }
    // A raw pointer to a component of the object "R". The tests that destroy that object look only
    // at the Scheduler once a frame has run, not at the runner.
    Runner* runner = nullptr;
};

TEST_F(RoutineTest, StartRunsSynchronouslyToTheFirstWait) {
    runner->StartCoroutine(runner->Waits(1.0f));
    EXPECT_EQ(g_log, (std::vector<std::string>{"begin@0"}));
}

TEST_F(RoutineTest, WaitResumesInStepSixOfTheFirstFrameAtOrAfterItsTime) {
    Frames(1);  // frame 1: t = 1/60
    // Started at t = 1/60, so the wait is due at 1/60 + 30/60 = 31/60, which is frame 31. Starting
    // after one frame shows that the wait counts from the start of the routine and not from time
    // zero.
    runner->StartCoroutine(runner->Waits(0.5f));
    g_log.clear();
    Frames(30);  // frame 31: t = 31/60 = 0.5 + 1/60
    // Update of the resuming frame runs before the routine step (step 5 before step 6).
    ASSERT_GE(g_log.size(), 2u);
    EXPECT_EQ(g_log[g_log.size() - 2], "update@31");
    EXPECT_EQ(g_log.back(), "resumed@31");
    EXPECT_EQ(runner->runningRoutineCount(), 0);
}

TEST_F(RoutineTest, NextFrameAndZeroWaitNeverResumeInTheSameStep) {
    // Started in frame 0, the two waits must end in frames 1 and 2. If a resumed routine could go
    // through its next wait in the same step, both lines would carry the same frame.
    runner->StartCoroutine(runner->Frames());
    Frames(2);
    std::vector<std::string> nexts;
    for (auto& s : g_log)
        if (s.rfind("next", 0) == 0) nexts.push_back(s);
    EXPECT_EQ(nexts, (std::vector<std::string>{"next@1", "next@2"}));
    // A routine that waits zero seconds in a loop yields once per frame instead of spinning.
    runner->StartCoroutine(runner->Forever());
    Frames(3);
    EXPECT_EQ(runner->runningRoutineCount(), 1);
}

TEST_F(RoutineTest, AwaitingARoutineRunsItToItsEnd) {
    runner->StartCoroutine(runner->Parent());
    // The awaited child begins inside the StartCoroutine call, before any frame has run, and the
    // parent then stays suspended until the child has finished.
    EXPECT_EQ(g_log, (std::vector<std::string>{"parent@0", "child@0"}));
    g_log.clear();
    Frames(3);  // 0.05 s = 3 frames
    std::erase_if(g_log, [](const std::string& s) { return s.rfind("update", 0) == 0; });
    EXPECT_EQ(g_log, (std::vector<std::string>{"child done@3", "parent done@3"}));
}

TEST_F(RoutineTest, StoppedRoutinesNeverResume) {
    Coroutine c = runner->StartCoroutine(runner->Waits(0.1f));
    runner->StartCoroutine(runner->Parent());
    runner->StopCoroutine(c);
    // Stopping by handle takes away just that routine; Parent, with its nested Child, still counts
    // as one.
    EXPECT_EQ(runner->runningRoutineCount(), 1);
    runner->StopAllCoroutines();
    EXPECT_EQ(runner->runningRoutineCount(), 0);
    EXPECT_EQ(Scheduler::Instance().pendingCount(), 0u);
    g_log.clear();
    // 20 frames are 0.33 s, well past both the 0.1 s and the 0.05 s wait, so a routine left behind
    // would have logged by now.
    Frames(20);
    std::erase_if(g_log, [](const std::string& s) { return s.rfind("update", 0) == 0; });
    EXPECT_TRUE(g_log.empty());
}

TEST_F(RoutineTest, RoutinesEndWithTheirOwnersDeactivationOrDestruction) {
    runner->StartCoroutine(runner->DeactivatesItself());
    Frames(3);
    std::erase_if(g_log, [](const std::string& s) { return s.rfind("update", 0) == 0; });
    EXPECT_EQ(g_log, (std::vector<std::string>{"after deactivation@1"}));
    EXPECT_EQ(runner->runningRoutineCount(), 0);

    // The object has to be active again first, since an inactive one refuses to start routines.
    runner->gameObject()->SetActive(true);
    runner->StartCoroutine(runner->Parent());
    Destroy(runner->gameObject());
    Frames(1);
    EXPECT_EQ(Scheduler::Instance().pendingCount(), 0u);  // the frames went with their owner
}

TEST_F(RoutineTest, InactiveObjectsCannotStartRoutines) {
    runner->gameObject()->SetActive(false);
    // Calling Waits only creates the routine; its body runs when StartCoroutine accepts it. A
    // refusal therefore gives a false handle and leaves no "begin" in the log.
    EXPECT_FALSE(runner->StartCoroutine(runner->Waits(1.0f)));
    EXPECT_TRUE(g_log.empty());
}

TEST_F(RoutineTest, InvokeAndInvokeRepeatingByMethodName) {
    runner->Invoke("Tick", 0.1f);
    EXPECT_TRUE(runner->IsInvoking("Tick"));
    // 5 frames are 0.083 s, just short of the 0.1 s delay; the sixth reaches it.
    Frames(5);
    EXPECT_EQ(runner->ticks, 0);
    Frames(1);  // t = 0.1
    EXPECT_EQ(runner->ticks, 1);
    EXPECT_FALSE(runner->IsInvoking("Tick"));

    runner->InvokeRepeating("Tick", 0.0f, 0.5f);
    Frames(60);  // calls at +0, +0.5, +1.0
    EXPECT_EQ(runner->ticks, 4);
    // Stopper is due 0.1 s from here, before the next repetition 0.5 s after the last one, so the
    // count stays at 4 through the following second.
    runner->Invoke("Stopper", 0.1f);  // cancels the repetition from inside a call
    Frames(60);
    EXPECT_EQ(runner->ticks, 4);
    EXPECT_FALSE(runner->IsInvoking("Tick"));
}

TEST_F(RoutineTest, InvokeOfAnUnknownMethodIsLoggedNotCalled) {
    runner->Invoke("Nope", 0.0f);
    EXPECT_FALSE(runner->IsInvoking("Nope"));
}

TEST_F(RoutineTest, DelayedCallsDieWithTheirOwner) {
    runner->Invoke("Tick", 0.5f);
    Destroy(runner->gameObject());
    Frames(60);
    EXPECT_EQ(Scheduler::Instance().pendingCount(), 0u);
}
}  // namespace
