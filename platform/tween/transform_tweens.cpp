// The tween methods of Transform. Their target is the transform's GameObject: destroying it ends them.
#include <algorithm>
#include <cmath>

#include "core/game_object.h"
#include "core/random.h"
#include "core/transform.h"
#include "tween/tween.h"
#include "tween/tween_manager.h"

namespace {
enum class Space { World, Local };
// Bit flags, so axes combine with a bitwise or: kXYZ is 1 | 2 | 4 = 7.
enum Axes : uint8_t { kX = 1, kY = 2, kZ = 4, kXYZ = 7 };

Vector3 Position(const Transform* t, Space space) {
    return space == Space::World ? t->position() : t->localPosition();
}
void SetPosition(Transform* t, Space space, Vector3 p) {
    if (space == Space::World) {
        t->SetPosition(p);
    } else {
        t->SetLocalPosition(p);
    }
}

// Writes only the chosen axes of a vector; the others keep the value they have at that moment.
Vector3 Merge(Vector3 current, const TweenValue& v, uint8_t axes) {
    // With axes = kX, a current (1, 2, 3) and a tween value of (5, 0, 0) give (5, 2, 3), so the
    // zeros that single-axis tweens pass for the other axes never reach the transform.
    if (axes & kX) current.x = static_cast<float>(v.c[0]);
    if (axes & kY) current.y = static_cast<float>(v.c[1]);
    if (axes & kZ) current.z = static_cast<float>(v.c[2]);
    return current;
}

// Describes a position tween without starting it, so that Jump and DOShakePosition can change its
// shape before handing it to the manager. The lambdas keep a bare Transform pointer and rely on
// the manager checking the target GameObject's life before it calls them.
TweenSpec PositionSpec(Transform* t, Space space, uint8_t axes, Vector3 to, float duration) {
    TweenSpec shape;
    shape.target = t->gameObject();
    shape.read = [t, space](TweenValue& v) { v = TweenValue::Of(Position(t, space)); };
    shape.write = [t, space, axes](const TweenValue& v) {
        // The position is read again at each write, so an x tween and a y tween can run together;
        // a position captured once would make each undo the other's axis.
        SetPosition(t, space, Merge(Position(t, space), v, axes));
    };
    shape.end = TweenValue::Of(to);
    shape.duration = duration;
    return shape;
}

Tweener Move(Transform* t, Space space, uint8_t axes, Vector3 to, float duration) {
    return TweenManager::Instance().Create(PositionSpec(t, space, axes, to, duration));
}

Tweener Scale(Transform* t, uint8_t axes, Vector3 to, float duration) {
    TweenSpec shape;
    shape.target = t->gameObject();
    shape.read = [t](TweenValue& v) { v = TweenValue::Of(t->localScale()); };
    shape.write = [t, axes](const TweenValue& v) { t->SetLocalScale(Merge(t->localScale(), v, axes)); };
    shape.end = TweenValue::Of(to);
    shape.duration = duration;
    return TweenManager::Instance().Create(std::move(shape));
}

Tweener Rotate(Transform* t, Space space, float toDegrees, float duration) {
    TweenSpec shape;
    shape.target = t->gameObject();
    if (space == Space::World) {
        shape.read = [t](TweenValue& v) { v.c[0] = t->rotationZ(); };
        shape.write = [t](const TweenValue& v) { t->SetRotationZ(static_cast<float>(v.c[0])); };
    } else {
        shape.read = [t](TweenValue& v) { v.c[0] = t->localRotationZ(); };
        shape.write = [t](const TweenValue& v) { t->SetLocalRotationZ(static_cast<float>(v.c[0])); };
    }
    shape.end = TweenValue::Of(static_cast<double>(toDegrees));
    shape.duration = duration;
    // Makes Begin bring the change into -180 to 180: from 350 to 10 the raw change of -340 becomes
    // 20, so the angle climbs towards 370 and the last write sets 10. Without it the object would
    // turn 340 degrees backwards. Relative tweens skip this and turn by the full amount.
    shape.wrapAngle = true;
    return TweenManager::Instance().Create(std::move(shape));
}

Tweener Jump(Transform* t, Space space, Vector3 to, float jumpPower, int numJumps, float duration) {
    TweenSpec shape = PositionSpec(t, space, kXYZ, to, duration);
    // While the tween runs, the manager adds the arc's offset to the straight line from start to
    // end; the final write leaves the offset out, so a single play lands exactly on `to`.
    shape.shape = TweenShape::Jump;
    shape.shapeParams.power = jumpPower;
    shape.shapeParams.count = std::max(1, numJumps);
    return TweenManager::Instance().Create(std::move(shape));
}
}  // namespace

Tweener Transform::DOMove(Vector3 to, float duration) {
    return Move(this, Space::World, kXYZ, to, duration);
}
Tweener Transform::DOMoveX(float to, float duration) {
    return Move(this, Space::World, kX, {to, 0, 0}, duration);
}
Tweener Transform::DOMoveY(float to, float duration) {
    return Move(this, Space::World, kY, {0, to, 0}, duration);
}
Tweener Transform::DOLocalMove(Vector3 to, float duration) {
    return Move(this, Space::Local, kXYZ, to, duration);
}
Tweener Transform::DOLocalMoveX(float to, float duration) {
    return Move(this, Space::Local, kX, {to, 0, 0}, duration);
}
Tweener Transform::DOLocalMoveY(float to, float duration) {
    return Move(this, Space::Local, kY, {0, to, 0}, duration);
}

Tweener Transform::DOScale(float to, float duration) {
    return Scale(this, kXYZ, {to, to, to}, duration);
}
Tweener Transform::DOScale(Vector3 to, float duration) {
    return Scale(this, kXYZ, to, duration);
}
Tweener Transform::DOScaleX(float to, float duration) {
    return Scale(this, kX, {to, 0, 0}, duration);
}
Tweener Transform::DOScaleY(float to, float duration) {
    return Scale(this, kY, {0, to, 0}, duration);
}

// 2D: only the z angle turns.
Tweener Transform::DORotate(Vector3 eulerDegrees, float duration) {
    return Rotate(this, Space::World, eulerDegrees.z, duration);
}
Tweener Transform::DOLocalRotate(Vector3 eulerDegrees, float duration) {
    return Rotate(this, Space::Local, eulerDegrees.z, duration);
}

Tweener Transform::DOJump(Vector3 to, float jumpPower, int numJumps, float duration) {
    return Jump(this, Space::World, to, jumpPower, numJumps, duration);
}
Tweener Transform::DOLocalJump(Vector3 to, float jumpPower, int numJumps, float duration) {
    return Jump(this, Space::Local, to, jumpPower, numJumps, duration);
}

// The scale swings by `punch` and back, vibrato swings per second, fading to the scale it started from.
Tweener Transform::DOPunchScale(Vector3 punch, float duration, int vibrato, float elasticity) {
    TweenSpec shape;
    shape.target = gameObject();
    shape.read = [this](TweenValue& v) { v = TweenValue::Of(localScale()); };
    shape.write = [this](const TweenValue& v) { SetLocalScale(v.vector3()); };
    shape.duration = duration;
    // No end value is set for this shape: Begin copies the scale it reads at the first advance
    // into the end, so all the movement comes from the punch offset.
    shape.shape = TweenShape::Punch;
    shape.shapeParams.amount = TweenValue::Of(punch);
    // A vibrato of 10 over 0.25 seconds gives 2.5, which lround takes to 3; very short punches
    // still get one swing.
    shape.shapeParams.count = std::max(1, static_cast<int>(std::lround(vibrato * duration)));
    shape.shapeParams.elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    return TweenManager::Instance().Create(std::move(shape));
}

// The local position shakes in x and y by up to `strength`, vibrato shakes per second, fading back to
// where it started. Directions come from the engine's random source.
Tweener Transform::DOShakePosition(float duration, float strength, int vibrato) {
    // The end passed here is only a filler, since Begin replaces it with the position read at the
    // first advance. An object moved during the tween's delay therefore shakes around its new
    // place.
    TweenSpec shape = PositionSpec(this, Space::Local, kXYZ, localPosition(), duration);
    shape.shape = TweenShape::Shake;
    shape.shapeParams.power = strength;
    shape.shapeParams.count = std::max(2, static_cast<int>(std::lround(vibrato * duration)));
    // Drawn once and kept in the record, so the offsets of all frames derive from one seed and a
    // restart reuses it.
    shape.shapeParams.seed = static_cast<uint32_t>(Random::RangeInclusive(0, 0x7fffffff));
    return TweenManager::Instance().Create(std::move(shape));
}

// Matches on the GameObject pointer, so it also ends tweens made elsewhere with this GameObject as
// target, but not those whose target is one of its components.
int Transform::DOKill(bool complete) {
    return DOTween::Kill(gameObject(), complete);
}
