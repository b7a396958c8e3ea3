#pragma once
// Transform: a node's place in the tree and in the 2D world (position, z rotation, scale).
#include <string_view>
#include <vector>

#include "core/math.h"

class GameObject;
class Tweener;

class Transform {
  public:
    explicit Transform(GameObject* owner) : gameObject_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return gameObject_; }

    // Tree.
    Transform* parent() const { return parent_; }
    // Keeps the world position, rotation and scale unless worldPositionStays is false.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    // Null (and a log line) when the index is out of range.
    Transform* GetChild(int index) const;
    // A direct child by name, or a path of names separated by '/'; null when absent.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Transform* ancestor) const;
    Transform* root();
    const std::vector<Transform*>& children() const { return children_; }

    // Local space.
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }
    float localRotationZ() const { return localRotationZ_; }  // degrees
    void SetLocalRotationZ(float degrees) { localRotationZ_ = degrees; }

    // World space.
    Vector3 position() const;
    void SetPosition(Vector3 world);
    float rotationZ() const;  // degrees
    void SetRotationZ(float degrees);
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // Tweens on this transform; defined by the tween library (platform/tween).
    Tweener DOMove(Vector3 to, float duration);
    Tweener DOMoveX(float to, float duration);
    Tweener DOMoveY(float to, float duration);
    Tweener DOLocalMove(Vector3 to, float duration);
    Tweener DOLocalMoveX(float to, float duration);
    Tweener DOLocalMoveY(float to, float duration);
    Tweener DOScale(float to, float duration);
    Tweener DOScale(Vector3 to, float duration);
    Tweener DOScaleX(float to, float duration);
    Tweener DOScaleY(float to, float duration);
    Tweener DORotate(Vector3 eulerDegrees, float duration);
    Tweener DOLocalRotate(Vector3 eulerDegrees, float duration);
    Tweener DOJump(Vector3 to, float jumpPower, int numJumps, float duration);
    Tweener DOLocalJump(Vector3 to, float jumpPower, int numJumps, float duration);
    Tweener DOPunchScale(Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
    Tweener DOShakePosition(float duration, float strength = 1, int vibrato = 10);
    int DOKill(bool complete = false);

  public:
    // Affine map of this node's local space into world space (2D part; z is carried separately).
    struct Affine {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0, sz = 1;
        Vector3 Apply(Vector3 p) const {
            return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, tz + sz * p.z};
        }
    };
    Affine LocalToWorld() const;
    // The same for a node with a parent, given that parent's LocalToWorld (what a walk down the tree
    // already has).
    Affine LocalToWorldWithin(const Affine& parentToWorld) const;

  private:
    friend class GameObject;
    friend class Engine;
    void DetachFromParent();

    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{};
    Vector3 localScale_ = Vector3::one();
    float localRotationZ_ = 0;
};
