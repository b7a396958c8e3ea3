// Frame semantics of tweens: when the start value is read, when the end is reached, callbacks, loops,
// several tweens on one value, targets that die, and handles that outlive their tweens.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/game_object.h"
#include "core/routine.h"
#include "core/time.h"
#include "tween/tween.h"
#include "tween_fixture.h"

namespace {
// A float property that logs its writes.
struct Prop {
    // The lambdas in To capture this, so a Prop must stay in place and outlive its running tweens.
    float value = 0;
    std::vector<float> writes;
    // Linear by default, so expected values follow directly from the frame count.
    Tweener To(float end, float duration, Ease ease = Ease::Linear) {
        return Tween::To([this] { return value; },
                         [this](float v) {
                             value = v;
                             writes.push_back(v);
                         },
                         end, duration)
            .SetEase(ease);
    }
};

using TweenTiming = TweenTest;

TEST_F(TweenTiming, StartValueIsReadWhenTheDelayEnds) {
    Prop p;
    // p has an absolute end and rel an offset; both must start from the 4 set during the delay,
    // giving ends of 10 and 14.
    p.To(10, 1).SetDelay(0.5f);
    Prop rel;
    rel.To(10, 1).SetDelay(0.5f).SetRelative();
    Frames(10);
    // 10 frames are about 0.17 s, still inside the delay, and nothing may be written there.
    EXPECT_TRUE(p.writes.empty());
    p.value = 4;  // changed during the delay
    rel.value = 4;
    Frames(20);  // 0.5 s: the delay is over, the start is read now
    ASSERT_EQ(p.writes.size(), 1u);
    EXPECT_NEAR(p.value, 4, 1e-4);
    Frames(30);
    EXPECT_NEAR(p.value, 7, 1e-3);    // half way from 4 to 10
    EXPECT_NEAR(rel.value, 9, 1e-3);  // half way from 4 to 14
    Frames(30);
    EXPECT_EQ(p.value, 10);
    EXPECT_EQ(rel.value, 14);
}

TEST_F(TweenTiming, ZeroLengthTweenEndsAtItsFirstAdvance) {
    Prop p;
    int completed = 0;
    // Zero duration does not finish the tween on the spot: callbacks can still be attached and the
    // handle is live until the next frame.
    Tweener t = p.To(3, 0).OnComplete([&] { completed++; });
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(p.writes.empty());  // nothing happens before the tween step
    Frames(1);
    EXPECT_EQ(p.writes, std::vector<float>{3});
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());
    // Further frames must not write the end again.
    Frames(2);
    EXPECT_EQ(p.writes.size(), 1u);
}

TEST_F(TweenTiming, FinalWriteIsExactlyTheEndValue) {
    for (Ease ease : {Ease::Linear, Ease::OutQuad, Ease::InOutSine, Ease::OutBack, Ease::OutElastic}) {
        Prop p;
        p.value = 0.1f;
        // 0.7 s is 42 frames, and one more leaves room for rounding of the summed time. The check
        // is exact because start + (end - start) in float need not give 0.3.
        p.To(0.3f, 0.7f, ease);
        Frames(43);
        EXPECT_EQ(p.value, 0.3f) << EaseName(ease);
    }
}

TEST_F(TweenTiming, IntegerTweenRoundsEveryStepAndEndsOnTheEndValue) {
    int shown = 0;
    std::vector<int> seen;
    Tween::To([&] { return shown; }, [&](int v) { shown = v; }, 7, 1.0f).SetEase(Ease::Linear).OnUpdate([&] {
        seen.push_back(shown);
    });
    Frames(60);
    ASSERT_EQ(seen.size(), 60u);
    // The last step is left out, as it writes the end value instead of a rounded one.
    for (size_t k = 0; k + 1 < seen.size(); ++k) {
        // Multiplies in double and narrows to float, so the rounding falls on the same side as in
        // the tween. Example: at frame 5, 7 * 5 / 60 = 0.58, which shows as 1.
        const double t = static_cast<float>((k + 1) * static_cast<double>(kDt));
        EXPECT_EQ(seen[k], std::lround(7 * t)) << "frame " << k + 1;
    }
    EXPECT_EQ(seen.back(), 7);

    // Ends beyond float precision stay exact.
    int big = 0;
    // 16777217 is 2^24 + 1, which a float would round to 16777216.
    Tween::To([&] { return big; }, [&](int v) { big = v; }, 16777217, 0.1f);
    Frames(6);
    EXPECT_EQ(big, 16777217);
}

TEST_F(TweenTiming, TheGetterDecidesTheValueType) {
    float alpha = 0;
    // The end is the int literal 1, but the getter returns float. An int tween would show only 0
    // or 1 and never the 0.5 expected at half time.
    Tween::To([&] { return alpha; }, [&](float a) { alpha = a; }, 1, 0.5f)
        .SetEase(Ease::Linear);  // not an int tween
    Color tint = Color::white();
    // Getters and setters wrapped in std::function have to be accepted like plain lambdas.
    std::function<Color()> getTint = [&] { return tint; };
    std::function<void(Color)> setTint = [&](Color c) { tint = c; };
    Tween::To(getTint, setTint, Color(1, 0, 0, 0), 0.5f).SetEase(Ease::Linear);
    Vector3 offset;
    Tween::To([&] { return offset; }, [&](Vector3 v) { offset = v; }, Vector3(2, 4, 6), 0.5f)
        .SetEase(Ease::Linear);
    Frames(15);
    EXPECT_NEAR(alpha, 0.5f, 1e-4);
    EXPECT_NEAR(tint.g, 0.5f, 1e-4);
    EXPECT_NEAR(tint.a, 0.5f, 1e-4);
    EXPECT_NEAR(offset.z, 3, 1e-4);
    Frames(15);
    EXPECT_EQ(tint, Color(1, 0, 0, 0));
    EXPECT_EQ(offset, Vector3(2, 4, 6));
}

TEST_F(TweenTiming, CompletionRunsAfterTheFinalWriteAndItsUpdate) {
    std::vector<std::string> log;
    float v = 0;
    // Declared before the chain because the callbacks refer to it; they first run inside Frames,
    // when the assignment is done.
    Tweener t;
    t = Tween::To([&] { return v; },
                  [&](float x) {
                      v = x;
                      log.push_back("write");
                  },
                  1.0f, 2 * kDt)
            .OnUpdate([&] { log.push_back("update"); })
            .OnComplete([&] {
                // v tells whether the final write came first, and the next line whether the handle
                // is already dead while the callback runs.
                log.push_back(v == 1.0f ? "complete at end" : "complete early");
                log.push_back(t.IsActive() ? "still active" : "ended");
            });
    // The tween takes two frames; the third shows that nothing is logged after the end.
    Frames(3);
    EXPECT_EQ(log,
              (std::vector<std::string>{"write", "update", "write", "update", "complete at end", "ended"}));
}

TEST_F(TweenTiming, CallbacksMayKillTheirOwnTween) {
    Prop p;
    int updates = 0, completed = 0;
    Tweener t;
    t = p.To(10, 1)
            .OnUpdate([&] {
                // The kill comes after the third write, so three writes remain and the completion
                // callback is never called.
                if (++updates == 3) t.Kill();
            })
            .OnComplete([&] { completed++; });
    Frames(10);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(p.writes.size(), 3u);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(DOTween::ActiveCount(), 0);

    // Killing or completing itself from its completion callback is harmless.
    Prop q;
    Tweener u;
    // The tween counts as ended by the time this runs, so neither call may complete it again; a
    // second completion would re-enter this callback.
    u = q.To(1, kDt).OnComplete([&] {
        u.Kill(true);
        u.Complete();
        completed++;
    });
    Frames(2);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(q.value, 1);
}

TEST_F(TweenTiming, TweenStartedByACompletionCallbackAdvancesFromTheNextFrame) {
    Prop first, second;
    // The second tween is made in the middle of the tween step. It waits for the next frame, so
    // its 10 frames give exactly 10 writes.
    first.To(1, kDt).OnComplete([&] { second.To(5, 10 * kDt); });
    Frames(1);
    EXPECT_EQ(first.value, 1);
    EXPECT_TRUE(second.writes.empty());
    EXPECT_EQ(DOTween::ActiveCount(), 1);
    Frames(10);
    EXPECT_EQ(second.writes.size(), 10u);
    EXPECT_EQ(second.value, 5);
}

// Starts a tween in its first Update and a routine that waits the tween's duration.
class Starter : public Component {
  public:
    // Set by the case after AddComponent and before the first frame, when Update reads it.
    float duration = 0.5f;
    float value = 0;
    Tweener tween;
    // 0 means not yet; Update also uses frameStarted as its guard against starting twice.
    int frameStarted = 0, frameSeen = 0;
    bool finishedWhenSeen = false;
    // -1 lies outside the tween's range and shows that the routine has not looked yet.
    float valueWhenSeen = -1;

    void Update() override {
        if (frameStarted) return;
        frameStarted = Time::frameCount;
        // The tween is made before the routine, and both are given the same duration.
        tween = Tween::To(
            this, [this] { return value; }, [this](float v) { value = v; }, 1.0f, duration);
        StartCoroutine(Wait());
    }
    Routine Wait() {
        // When this wait ends the tween must already be finished, or code that waits for an
        // animation would read a value just short of its end.
        co_await WaitForSeconds(duration);
        frameSeen = Time::frameCount;
        finishedWhenSeen = !tween.IsActive();
        valueWhenSeen = value;
    }
};

TEST_F(TweenTiming, TweenMadeInUpdateAdvancesThatFrameAndIsDoneForARoutineWaitingItsDuration) {
    // 0.7 and 0.3 have no exact binary form, so the tween and the wait must agree despite
    // rounding.
    for (float duration : {0.5f, 0.7f, 1.0f, 0.3f}) {
        SCOPED_TRACE(duration);
        // Starts the frame count over, so each round expects its start in frame 1.
        Engine::Instance().Reset();
        GameObject* go = GameObject::Create("Starter");
        auto* s = go->AddComponent<Starter>();
        s->duration = duration;
        Frames(1);
        ASSERT_EQ(s->frameStarted, 1);
        EXPECT_GT(s->value, 0);  // first advance in the frame that made it
        // The longest duration takes 60 frames; 80 leave some to spare.
        Frames(80);
        EXPECT_GT(s->frameSeen, 0);
        EXPECT_TRUE(s->finishedWhenSeen);
        EXPECT_EQ(s->valueWhenSeen, 1.0f);
    }
}

TEST_F(TweenTiming, TweenOnADestroyedTargetEndsSilently) {
    GameObject* go = GameObject::Create("Target");
    Transform* tr = go->transform();
    int updates = 0, completed = 0;
    // This tween's target is the transform itself, while the next one names another component of
    // the same object. Both setters write to tr, so both tweens have to end with the object.
    tr->DOLocalMoveX(10, 1).OnUpdate([&] { updates++; }).OnComplete([&] { completed++; });
    Tween::To(
        go->AddComponent<Component>(), [tr] { return tr->localScale().x; },
        [tr](float x) {
            tr->SetLocalScale({x, x, x});
        },
        3.0f, 1)
        .OnComplete([&] { completed++; });
    Frames(5);
    EXPECT_EQ(updates, 5);
    Destroy(go);
    Frames(1);  // the destroy takes effect after this frame's tweens
    EXPECT_EQ(updates, 6);
    // Longer than both tweens would have lasted, so a completion that was merely late would show.
    Frames(100);  // writing now would touch freed memory
    EXPECT_EQ(updates, 6);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(DOTween::ActiveCount(), 0);
}

TEST_F(TweenTiming, TweensOnOneValueRunSideBySideAndTheNewestWritesLast) {
    Prop p;
    p.To(100, 1);
    // Six writes, leaving the value at 10, where the second tween starts.
    Frames(6);
    p.To(-100, 0.5f);  // made later, with its own start value
    Frames(1);
    // Six writes from before plus one by each tween in frame 7.
    EXPECT_EQ(p.writes.size(), 8u);
    EXPECT_NEAR(p.writes[6], 100 * 7 * kDt, 1e-3);  // the first tween wrote, then the second
    EXPECT_EQ(p.value, p.writes[7]);
    // Frame 36 is the second tween's 30th and last.
    Frames(29);
    EXPECT_EQ(p.value, -100);  // the second one ended
    Frames(1);
    EXPECT_NEAR(p.value, 100 * 37 * kDt, 1e-3);  // the first one writes alone again
    // The first tween reaches its end at frame 60, within these frames.
    Frames(30);
    EXPECT_EQ(p.value, 100);
}

TEST_F(TweenTiming, LoopsRestartYoyoAndIncrement) {
    struct Case {
        LoopType type;
        int loops;
        float at15, at36, at45, end;  // values at 0.25, 0.6, 0.75 s and at the end (0.5 s per loop)
    } cases[] = {
        {LoopType::Restart, 2, 5, 2, 5, 10},
        {LoopType::Yoyo, 2, 5, 8, 5, 0},
        {LoopType::Yoyo, 3, 5, 8, 5, 10},
        {LoopType::Incremental, 2, 5, 12, 15, 20},
    };
    // Frame 36 is 0.1 s into the second loop, a fifth of the way: Restart gives 2, Yoyo 10 - 2 = 8
    // and Incremental 10 + 2 = 12. Yoyo ends at the start value after an even number of loops and
    // at the end value after an odd one.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
        Prop p;
        Tweener t = p.To(10, 0.5f).SetLoops(c.loops, c.type);
        // The duration covers all loops, not a single one.
        EXPECT_FLOAT_EQ(t.Duration(), 0.5f * c.loops);
        Frames(15);
        EXPECT_NEAR(p.value, c.at15, 1e-3);
        Frames(21);
        EXPECT_NEAR(p.value, c.at36, 1e-3);
        // Passing false gives the time inside the current loop: 0.6 - 0.5 = 0.1.
        EXPECT_NEAR(t.Elapsed(false), 0.1f, 1e-4);
        Frames(9);
        EXPECT_NEAR(p.value, c.at45, 1e-3);
        // More than enough for the frames left at either loop count.
        Frames(30 * c.loops);
        EXPECT_EQ(p.value, c.end);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenTiming, EndlessLoopsCannotCompleteButCanBeKilled) {
    Prop p;
    int completed = 0;
    Tweener t = p.To(1, 0.1f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed++; });
    // 10 s, or 100 loops of 0.1 s.
    Frames(600);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_TRUE(std::isinf(t.Duration()));
    // An endless tween has no end to jump to, so this leaves it running.
    t.Complete();
    EXPECT_TRUE(t.IsActive());
    // Kill ends it even when asked to complete, but without calling the completion callback.
    t.Kill(true);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenTiming, CompleteJumpsToTheEndEvenDuringTheDelay) {
    Prop p;
    p.value = 2;
    int completed = 0;
    Tweener t = p.To(1, 5).SetRelative().SetDelay(3).OnComplete([&] { completed++; });
    Frames(10);
    EXPECT_TRUE(t.IsActive());
    // A tween waiting out its delay is active but not playing.
    EXPECT_FALSE(t.IsPlaying());
    t.Complete();
    EXPECT_EQ(p.value, 3);  // the start was read, then the end written
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());

    Prop q;
    Tweener k = q.To(1, 1).OnComplete([&] { completed++; });
    Frames(3);
    // A plain kill leaves the value where it is: three writes stay three, and completed keeps the
    // 1 from the first tween.
    k.Kill();
    Frames(3);
    EXPECT_EQ(q.writes.size(), 3u);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTiming, RestartRewindsToTheStartAndReplaysTheDelay) {
    Prop p;
    Tweener t = p.To(10, 0.5f).SetDelay(0.1f);
    Frames(21);  // 0.25 s into the tween
    EXPECT_NEAR(p.value, 5, 0.2);
    p.value = 99;  // the rewind does not read the value again
    // Goes back to the 0 read at the first start, and does so before the next frame.
    t.Restart();
    EXPECT_EQ(p.value, 0);
    // About 0.08 s, still within the replayed delay of 0.1 s.
    Frames(5);
    EXPECT_EQ(p.value, 0);
    EXPECT_FALSE(t.IsPlaying());
    Frames(36);
    EXPECT_EQ(p.value, 10);
}

TEST_F(TweenTiming, FromJumpsToTheGivenValueAndReturns) {
    Prop p;
    p.value = 2;
    // From turns the tween around: it starts at the given 8 and runs to the current 2, passing 5
    // half way.
    p.To(8, 0.5f).From();
    EXPECT_EQ(p.value, 8);  // at once
    Frames(15);
    EXPECT_NEAR(p.value, 5, 1e-3);
    Frames(15);
    EXPECT_EQ(p.value, 2);

    // With true the 3 is an offset from the current value, so the jump goes to 2 + 3 = 5.
    p.To(3, 0.5f).From(true);
    EXPECT_EQ(p.value, 5);
    Frames(30);
    EXPECT_EQ(p.value, 2);
}

TEST_F(TweenTiming, StaleHandlesTouchNothing) {
    Prop p;
    Tweener old = p.To(1, kDt);
    Frames(1);
    EXPECT_FALSE(old.IsActive());
    Prop q;
    Tweener fresh = q.To(10, 1);  // may reuse the old tween's slot
    // Had any of these reached the fresh tween, its delay, loops or failing callback would spoil
    // the checks below.
    old.SetEase(Ease::InBack).SetDelay(5).SetLoops(3).OnComplete([] { FAIL(); });
    old.Kill();
    old.Complete();
    old.Restart();
    EXPECT_EQ(old.Elapsed(), 0);
    // Just enough for the fresh tween's 1 s at its own settings.
    Frames(60);
    EXPECT_EQ(q.value, 10);
    EXPECT_FALSE(fresh.IsActive());
    EXPECT_FALSE(Tweener().IsActive());
}

TEST_F(TweenTiming, KillByTargetOrIdCountsWhatItEnds) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    int completed = 0;
    a->transform()->DOMoveX(1, 1).OnComplete([&] { completed++; });
    a->transform()->DOScale(2.0f, 1).SetId("pulse");
    b->transform()->DOMoveY(1, 1).SetId("pulse");
    Prop p;
    // Has neither a target object nor an id, so it survives the two selective kills.
    p.To(1, 1);
    EXPECT_EQ(DOTween::ActiveCount(), 4);
    // The object stands for the tweens on its transform. With true both jump to their ends first,
    // but only the move has a callback to count.
    EXPECT_EQ(DOTween::Kill(a, true), 2);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(a->transform()->position().x, 1);
    EXPECT_EQ(a->transform()->localScale(), Vector3(2, 2, 2));
    // Only B's is left, as A's "pulse" tween has already ended. Without true its y stays at 0.
    EXPECT_EQ(DOTween::Kill("pulse"), 1);
    EXPECT_EQ(b->transform()->position().y, 0);
    EXPECT_EQ(DOTween::ActiveCount(), 1);
    EXPECT_EQ(DOTween::KillAll(), 1);
    EXPECT_EQ(DOTween::ActiveCount(), 0);
}
}  // namespace
