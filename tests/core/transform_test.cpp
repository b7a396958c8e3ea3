/*
 * Checks how a Transform combines its local place with those of its parents, and how changes to
 * the hierarchy affect world place, sibling order and active state. Each test builds a small tree
 * with GameObject::Create, changes it through Transform calls and reads back both local and world
 * values. The fixture resets the engine before and after, so no objects carry over between tests.
 */
#include <gtest/gtest.h>

#include "core/engine.h"
#include "core/game_object.h"

namespace {
class TransformTest : public ::testing::Test {
  protected:
    void SetUp() override { Engine::Instance().Reset(); }
    void TearDown() override { Engine::Instance().Reset(); }
};

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// The parent's offset comes last: (-3, 2) + (10, 0) = (7, 2). Other orders give other points;
// rotating before scaling, for example, would turn (1, 1) into (-1, 1) and then (-2, 3).
TEST_F(TransformTest, WorldPositionComposesParentsTranslationRotationAndScale) {
    Transform* parent = GameObject::Create("P")->transform();
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalScale({2, 3, 1});
    parent->SetLocalRotationZ(90);
    Transform* child = GameObject::Create("C", parent)->transform();
    child->SetLocalPosition({1, 1, 0});
    // Scale (2, 3) then rotate 90°: (1, 1) → (2, 3) → (-3, 2), then translate.
    ExpectNear(child->position(), {7, 2, 0});
    ExpectNear(child->lossyScale(), {2, 3, 1});
    EXPECT_NEAR(child->rotationZ(), 90, 1e-4f);
    ExpectNear(child->InverseTransformPoint(child->TransformPoint({0.5f, -2, 0})), {0.5f, -2, 0});
    // Sets a world position, so the local one has to be worked out backwards through the parent's
    // offset, rotation and uneven scale.
    child->SetPosition({0, 0, 0});
    ExpectNear(child->position(), {0, 0, 0});
}

TEST_F(TransformTest, SetParentKeepsTheWorldPlaceUnlessAskedNotTo) {
    Transform* a = GameObject::Create("A")->transform();
    a->SetLocalPosition({5, 5, 0});
    a->SetLocalScale({0.5f, 0.5f, 1});
    Transform* b = GameObject::Create("B")->transform();
    b->SetLocalPosition({1, 2, 0});
    // Keeping the world place means solving for local values: ((1 - 5) / 0.5, (2 - 5) / 0.5) =
    // (-8, -6), and a local scale of 2 to cancel the parent's 0.5.
    b->SetParent(a);
    ExpectNear(b->position(), {1, 2, 0});
    ExpectNear(b->localPosition(), {-8, -6, 0});
    ExpectNear(b->lossyScale(), {1, 1, 1});
    Transform* c = GameObject::Create("C")->transform();
    c->SetLocalPosition({1, 2, 0});
    // With false the local values stay and the world place moves instead: 5 + 1 × 0.5 = 5.5 and 5
    // + 2 × 0.5 = 6.
    c->SetParent(a, false);
    ExpectNear(c->localPosition(), {1, 2, 0});
    ExpectNear(c->position(), {5.5f, 6, 0});
}

TEST_F(TransformTest, ChildrenByIndexNameAndSiblingOrder) {
    Transform* root = GameObject::Create("Root")->transform();
    for (const char* n : {"x", "y", "z"}) GameObject::Create(n, root);
    EXPECT_EQ(root->childCount(), 3);
    EXPECT_EQ(root->GetChild(1)->gameObject()->name(), "y");
    EXPECT_EQ(root->GetChild(3), nullptr);
    EXPECT_EQ(root->GetChild(-1), nullptr);
    // The order becomes z, x, y, so index 2 now holds y and the sibling indexes have to follow the
    // move.
    root->GetChild(2)->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0)->gameObject()->name(), "z");
    EXPECT_EQ(root->GetChild(2)->GetSiblingIndex(), 2);
    GameObject::Create("deep", root->Find("y"));
    EXPECT_NE(root->Find("y/deep"), nullptr);
    EXPECT_EQ(root->Find("y/none"), nullptr);
    EXPECT_EQ(root->Find("y/deep")->gameObject()->Path(), "/Root/y/deep");
}

TEST_F(TransformTest, ParentingUnderAnInactiveNodeDeactivatesAndARefusedCycleChangesNothing) {
    GameObject* off = GameObject::Create("Off");
    off->SetActive(false);
    GameObject* item = GameObject::Create("Item");
    item->transform()->SetParent(off->transform());
    EXPECT_FALSE(item->activeInHierarchy());
    // Going back to the top level makes the item active again, because its own active flag was
    // never cleared; only its parent held it inactive.
    item->transform()->SetParent(nullptr);
    EXPECT_TRUE(item->activeInHierarchy());
    off->transform()->SetParent(item->transform());
    item->transform()->SetParent(off->transform());  // would make a cycle
    EXPECT_EQ(item->transform()->parent(), nullptr);
}
}  // namespace
