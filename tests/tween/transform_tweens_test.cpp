// The Transform tween methods: world and local space, single axes, turns, jumps, punches and shakes.
#include <gtest/gtest.h>

#include <cmath>

#include "core/game_object.h"
#include "core/random.h"
#include "tween/tween.h"
#include "tween_fixture.h"

namespace {
using TransformTweens = TweenTest;

// One eps for all axes; checks in the middle of a jump pass a wider one.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(TransformTweens, WorldMovesEndAtTheWorldPositionUnderATransformedParent) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetLocalPosition({5, -2, 0});
    parent->transform()->SetLocalScale({2, 2, 1});
    parent->transform()->SetLocalRotationZ(90);
    Transform* child = GameObject::Create("Child", parent->transform())->transform();
    // In world space: scaled by 2 to (2, 0), turned by 90 degrees to (0, 2), then shifted by (5,
    // -2) to (5, 0).
    child->SetLocalPosition({1, 0, 0});

    child->DOMove({-3, 4, 0}, 0.5f).SetEase(Ease::Linear);
    Frames(15);
    ExpectNear(child->position(), {1, 2, 0});  // half way from (5, 0) in world space
    Frames(15);
    ExpectNear(child->position(), {-3, 4, 0});
}

TEST_F(TransformTweens, SingleAxisTweensLeaveTheOtherAxesToOthers) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetLocalPosition({10, 10, 0});
    Transform* t = GameObject::Create("T", parent->transform())->transform();
    t->SetLocalScale({1, 3, 1});

    // World x 4 under a parent at x 10 is local x -6, which the later local check expects.
    t->DOMoveX(4, 0.5f);
    t->DOScaleX(2, 0.5f);
    Frames(10);
    // Writes back the x the tween has reached and changes only y. A tween that wrote whole vectors
    // would undo the 7; world y ends at 10 + 7 = 17.
    t->SetLocalPosition({t->localPosition().x, 7, 0});  // moved by someone else meanwhile
    Frames(20);
    ExpectNear(t->position(), {4, 17, 0});
    ExpectNear(t->localScale(), {2, 3, 1});

    t->DOLocalMoveY(-1, 0.5f);
    t->DOScaleY(0.5f, 0.5f);
    Frames(30);
    ExpectNear(t->localPosition(), {-6, -1, 0});
    ExpectNear(t->localScale(), {2, 0.5f, 1});

    // InBack swings outside the range on its way, yet the end has to be exactly 0 on all axes.
    t->DOScale(0.0f, 0.5f).SetEase(Ease::InBack);
    t->DOLocalMove({1, 2, 3}, 0.5f);
    Frames(30);
    EXPECT_EQ(t->localScale(), Vector3(0, 0, 0));
    EXPECT_EQ(t->localPosition(), Vector3(1, 2, 3));
}

TEST_F(TransformTweens, RotationsTurnTheShortWayAndEndOnTheGivenAngle) {
    Transform* t = GameObject::Create("T")->transform();
    // From 350 the short way to 10 is +20 degrees, so the tween passes 360 in the middle. The last
    // write is the given 10, not 370.
    t->SetLocalRotationZ(350);
    t->DOLocalRotate({0, 0, 10}, 0.5f).SetEase(Ease::Linear);
    Frames(15);
    EXPECT_NEAR(t->localRotationZ(), 360, 1e-3);
    Frames(15);
    EXPECT_EQ(t->localRotationZ(), 10);

    // Relative turns go all the way round.
    Transform* parent = GameObject::Create("P")->transform();
    parent->SetLocalRotationZ(30);
    Transform* c = GameObject::Create("C", parent)->transform();
    // The child starts at world angle 30, taken from its parent. A quarter of 720 adds 180, and
    // the full turn ends at 750 without being wrapped.
    c->DORotate({0, 0, 720}, 1).SetRelative().SetEase(Ease::Linear);
    Frames(15);
    EXPECT_NEAR(c->rotationZ(), 30 + 180, 1e-3);
    Frames(45);
    EXPECT_NEAR(c->rotationZ(), 750, 1e-3);
}

TEST_F(TransformTweens, JumpsArcAboveTheLineAndLandOnTheEnd) {
    Transform* t = GameObject::Create("T")->transform();
    t->SetLocalPosition({-1.5f, 2.25f, 0});
    t->DOLocalJump({1.5f, 2.25f, 0}, 1, 1, 0.5f).SetEase(Ease::Linear);
    // Lower than the path can go, so the first frame replaces it.
    float highest = -100;
    // Stops one frame before landing; frame 15 is the middle, where the height is 2.25 + 1.
    for (int i = 0; i < 29; ++i) {
        Frames(1);
        highest = std::max(highest, t->localPosition().y);
    }
    EXPECT_NEAR(highest, 3.25f, 2e-3);  // jump power 1 above the line at the middle
    Frames(1);
    EXPECT_EQ(t->localPosition(), Vector3(1.5f, 2.25f, 0));

    // Two jumps: peaks at a quarter and three quarters, the line in between; y runs along the line too.
    Transform* w = GameObject::Create("W")->transform();
    // 60 frames in all, so every 15th frame falls on a peak or on the line between the arcs.
    w->DOJump({4, 2, 0}, 0.5f, 2, 1).SetEase(Ease::Linear);
    Frames(15);
    ExpectNear(w->position(), {1, 0.5f + 0.5f, 0}, 1e-3f);
    Frames(15);
    ExpectNear(w->position(), {2, 1, 0}, 1e-3f);
    Frames(15);
    ExpectNear(w->position(), {3, 1.5f + 0.5f, 0}, 1e-3f);
    Frames(15);
    EXPECT_EQ(w->position(), Vector3(4, 2, 0));
}

TEST_F(TransformTweens, PunchAndShakeComeBackToWhereTheyStarted) {
    // A fixed seed makes the shake, and with it the bounds below, repeatable.
    Random::InitState(7);
    Transform* t = GameObject::Create("T")->transform();
    t->SetLocalScale({2, 2, 1});
    t->SetLocalPosition({1, 1, 5});
    t->DOPunchScale({0.5f, 0.5f, 0}, 0.5f, 10, 1);
    t->DOShakePosition(0.5f, 0.3f, 20);
    // The scale limits start outside the reachable range, so the first frame sets both.
    float maxScale = 0, minScale = 10, maxOffset = 0;
    // Covers the 29 frames in motion; frame 30 is left for the exact return to the start.
    for (int i = 0; i < 29; ++i) {
        Frames(1);
        maxScale = std::max(maxScale, t->localScale().x);
        minScale = std::min(minScale, t->localScale().x);
        const Vector3 p = t->localPosition();
        // The shake's offset is a distance in the plane from (1, 1), limited by its strength of
        // 0.3; z stays untouched.
        maxOffset = std::max(maxOffset, std::hypot(p.x - 1, p.y - 1));
        EXPECT_EQ(p.z, 5);
    }
    // The lower bounds show that something moved, the upper ones that it kept to its strength: 2 +
    // 0.5 for the punch.
    EXPECT_GT(maxScale, 2.2f);
    EXPECT_LE(maxScale, 2.5f);
    EXPECT_LT(minScale, 1.9f);  // elasticity 1 swings back past the start
    EXPECT_GT(maxOffset, 0.05f);
    EXPECT_LE(maxOffset, 0.3f + 1e-5f);
    Frames(1);
    EXPECT_EQ(t->localScale(), Vector3(2, 2, 1));
    EXPECT_EQ(t->localPosition(), Vector3(1, 1, 5));
}

TEST_F(TransformTweens, DOKillEndsTheTweensOfThatObjectOnly) {
    Transform* a = GameObject::Create("A")->transform();
    Transform* b = GameObject::Create("B")->transform();
    a->DOMoveX(1, 1);
    a->DOScale(2.0f, 1);
    b->DOMoveX(1, 1);
    Frames(1);
    EXPECT_EQ(a->DOKill(), 2);
    Frames(60);
    // One frame of the default OutQuad gives 1 - (59/60)^2, about 0.033; the kill leaves x there
    // instead of jumping to the end.
    EXPECT_LT(a->position().x, 0.1f);
    EXPECT_EQ(b->position().x, 1);
    // Nothing is left to end, so the count is 0.
    EXPECT_EQ(a->DOKill(), 0);
}
}  // namespace
