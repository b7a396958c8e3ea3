// The world drag components: a box collider under the camera pressed through the event system.
#include "Script/Utility/Drag.h"
#include "Script/Utility/DragSelection.h"
#include "render/camera.h"
#include "scribble_fixture.h"
#include "ui/box_collider_2d.h"
#include "ui/input.h"

namespace {
class DragTest : public ScribbleTest {
  protected:
    // A world object with a collider, at `at`, carrying the drag component T.
    template <class T>
    T* Prop(const char* name, Vector3 at, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->transform()->SetPosition(at);
        go->AddComponent<BoxCollider2D>()->size = {0.2f, 0.2f};
        return go->AddComponent<T>();
    }
    Vector2 ScreenOf(Vector3 world) const {
        const Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
};

TEST_F(DragTest, DragCarriesTheObjectAtItsGrabOffsetAndDropsItBack) {
    Drag* drag = Prop<Drag>("Bangle", {0.1f, 0.2f, 0});
    int downs = 0, moves = 0, ups = 0;
    drag->ActionDownEvent = [&] { ++downs; };
    drag->ActionMoveEvent = [&] { ++moves; };
    drag->ActionUpEvent = [&] { ++ups; };
    Frame();
    EXPECT_FALSE(Input::multiTouchEnabled);

    const Vector2 grab = ScreenOf({0.15f, 0.25f, 0});  // off the object's centre
    Press(grab);
    MoveTo(grab + Vector2{96, -192});  // 0.1 right, 0.2 down
    const Vector3 carried = drag->transform()->position();
    EXPECT_NEAR(carried.x, 0.2f, 1e-4f);
    EXPECT_NEAR(carried.y, 0.0f, 1e-4f);
    Release();
    EXPECT_EQ(drag->transform()->position(), (Vector3{0.1f, 0.2f, 0}));
    EXPECT_EQ(downs, 1);
    EXPECT_GE(moves, 1);
    EXPECT_EQ(ups, 1);
}

TEST_F(DragTest, DragSelectionStaysWhereItIsDropped) {
    DragSelection* drag = Prop<DragSelection>("Sticker", {0, 0, 0});
    Frame();
    Press(ScreenOf({0, 0, 0}));
    MoveTo(ScreenOf({0.3f, -0.1f, 0}));
    Release();
    const Vector3 p = drag->transform()->position();
    EXPECT_NEAR(p.x, 0.3f, 1e-4f);
    EXPECT_NEAR(p.y, -0.1f, 1e-4f);
}

// A background named "bg" pans sideways only: its local y is pinned to 1.06 and its x kept within
// -2.49 .. 2.49.
TEST_F(DragTest, ABackgroundPansSidewaysWithinItsLimits) {
    camera->orthographicSize = 5;  // 5.6 units wide
    GameObject* stage = GameObject::Create("Stage");
    DragSelection* bg = Prop<DragSelection>("bg", {0, 1.06f, 0}, stage->transform());
    Frame();
    Press(ScreenOf({0, 1.06f, 0}));
    MoveTo(ScreenOf({0.9f, 1.5f, 0}));
    EXPECT_NEAR(bg->transform()->localPosition().x, 0.9f, 1e-4f);
    EXPECT_FLOAT_EQ(bg->transform()->localPosition().y, 1.06f);
    Release();
    for (int step = 0; step < 2; ++step) {  // two more grabs of 1 unit each to the right
        const Vector3 at = bg->transform()->position();
        Press(ScreenOf(at));
        MoveTo(ScreenOf(at + Vector3{1, -0.5f, 0}));
        Release();
    }
    EXPECT_FLOAT_EQ(bg->transform()->localPosition().x, 2.49f);
    EXPECT_FLOAT_EQ(bg->transform()->localPosition().y, 1.06f);
    EXPECT_FLOAT_EQ(bg->transform()->localPosition().z, 0.0f);
}
}  // namespace
