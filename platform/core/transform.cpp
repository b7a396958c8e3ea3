/*
 * Each node stores only its local position, rotation and scale; world values are worked out on
 * request by walking up the parents, so nothing cached can go stale. Setters for world values
 * convert back through the parent before storing. A node is listed either among its parent's
 * children or among the engine's roots, and parent_ must agree with that list. SetParent joins
 * both halves: it reads the world values, moves the node between lists, then rewrites the local
 * values to match.
 */
#include "core/transform.h"

#include <algorithm>
#include <cmath>

#include "core/engine.h"
#include "core/game_object.h"
#include "core/log.h"

namespace {
// A node's own map: rotated by `degrees`, scaled, then moved.
Transform::Affine LocalAffine(float degrees, Vector3 scale, Vector3 position) {
    // Most nodes are not turned: cos(±0) is 1 and sin(±0) is ±0, without the library calls.
    const float r = degrees * Mathf::Deg2Rad;
    const float cs = r == 0 ? 1.0f : std::cos(r), sn = r == 0 ? r : std::sin(r);
    Transform::Affine local;
    // (a, b) is where the local x axis lands and (c, d) where the y axis lands. Turned by 90
    // degrees with scale (2, 1), b is 2 and c is -1, so the point (1, 0) goes to (0, 2).
    local.a = cs * scale.x;
    local.b = sn * scale.x;
    local.c = -sn * scale.y;
    local.d = cs * scale.y;
    local.tx = position.x;
    local.ty = position.y;
    local.tz = position.z;
    local.sz = scale.z;
    return local;
}
}  // namespace

Transform::Affine Transform::LocalToWorld() const {
    if (!parent_) return LocalAffine(localRotationZ_, localScale_, localPosition_);
    return LocalToWorldWithin(parent_->LocalToWorld());
}

// Applies the local map first and the parent's second. With an unturned parent at x = 10 with
// scale 2, a child at local x = 3 gets tx = 2 * 3 + 10 = 16.
Transform::Affine Transform::LocalToWorldWithin(const Affine& p) const {
    const Affine local = LocalAffine(localRotationZ_, localScale_, localPosition_);
    Affine w;
    w.a = p.a * local.a + p.c * local.b;
    w.b = p.b * local.a + p.d * local.b;
    w.c = p.a * local.c + p.c * local.d;
    w.d = p.b * local.c + p.d * local.d;
    w.tx = p.a * local.tx + p.c * local.ty + p.tx;
    w.ty = p.b * local.tx + p.d * local.ty + p.ty;
    w.tz = p.tz + p.sz * local.tz;
    w.sz = p.sz * local.sz;
    return w;
}

Vector3 Transform::position() const {
    return parent_ ? parent_->LocalToWorld().Apply(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

// A plain sum that is not wrapped to one turn: 350 under a parent at 20 gives 370.
float Transform::rotationZ() const {
    float r = localRotationZ_;
    for (const Transform* t = parent_; t; t = t->parent_) r += t->localRotationZ_;
    return r;
}

void Transform::SetRotationZ(float degrees) {
    localRotationZ_ = degrees - (parent_ ? parent_->rotationZ() : 0.0f);
}

// Multiplies the scales axis by axis up to the root; rotations along the way play no part.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* t = parent_; t; t = t->parent_) s = Vector3::Scale(s, t->localScale_);
    return s;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return LocalToWorld().Apply(local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Affine m = LocalToWorld();
    // The determinant of the 2D part, by which its inverse is divided. With a = d = 2, b = c = 0
    // and tx = 10, world x = 16 gives dx = 6 and det = 4, so local x = 2 * 6 / 4 = 3.
    const float det = m.a * m.d - m.b * m.c;
    const float dx = world.x - m.tx, dy = world.y - m.ty;
    const float z = m.sz != 0 ? (world.z - m.tz) / m.sz : 0.0f;
    // A node scaled to zero has no inverse: keep the offset so the point is not lost.
    if (std::fabs(det) < 1e-12f) return {dx, dy, z};
    return {(m.d * dx - m.c * dy) / det, (-m.b * dx + m.a * dy) / det, z};
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Debug::LogError("Transform child out of bounds: index " + std::to_string(index) + " of " +
                        std::to_string(childCount()) + " under '" + gameObject_->name() + "'");
        return nullptr;
    }
    return children_[static_cast<size_t>(index)];
}

// Each round takes the name up to the next slash and goes down into the first child that bears it.
// There is no backtracking: if two children are called A, "A/B" looks only inside the first. An
// empty path gives null, and "A/" finds the same node as "A".
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : at->children_)
            if (c->gameObject_->name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return at == this ? nullptr : const_cast<Transform*>(at);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        // Roots have no parent list, so their order comes from the engine; a node that is not
        // listed there reports 0.
        const auto roots = Engine::Instance().Roots();
        auto it = std::find(roots.begin(), roots.end(), gameObject_);
        return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
    }
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& list = parent_->children_;
    // Removing the node first makes the index its final position: in [A, B, C], moving A to 2
    // leaves [B, C] and then gives [B, C, A]. The clamp uses the shortened size, so the insert
    // stays in range.
    list.erase(std::find(list.begin(), list.end(), this));
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    // Any index beyond the list works here, as SetSiblingIndex clamps it to the end.
    SetSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// Leaves the node in neither a child list nor the root list; a caller that keeps the node must
// link it again, as SetParent does.
void Transform::DetachFromParent() {
    if (parent_) {
        auto& list = parent_->children_;
        list.erase(std::find(list.begin(), list.end(), this));
        parent_ = nullptr;
    } else {
        Engine::Instance().RemoveRoot(gameObject_);
    }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // IsChildOf also counts the node itself, so a node cannot become its own parent either. A
    // cycle would make the loops that climb to the root endless.
    if (parent && parent->IsChildOf(this)) {
        Debug::LogError("SetParent refused: '" + gameObject_->name() +
                        "' cannot become a child of its own descendant");
        return;
    }
    // These are read while the old parent is still linked, because they depend on it.
    const Vector3 worldPos = position();
    const float worldRot = rotationZ();
    const Vector3 worldScale = lossyScale();
    SceneData* scene = gameObject_->scene();

    DetachFromParent();
    Engine::Instance().NoteHierarchyChange();
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(this);
    } else {
        gameObject_->scene_ = scene;
        Engine::Instance().AddRoot(gameObject_);
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotationZ(worldRot);
        const Vector3 ps = parent ? parent->lossyScale() : Vector3::one();
        // A parent axis scaled to zero cannot be divided out, so the world scale is stored as it
        // is. Otherwise a world scale of 3 under a parent scale of 2 becomes a local 1.5.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    gameObject_->RefreshActive();
}
