#include "render/camera.h"
#include "render/sprite_renderer.h"
#include "ui/box_collider_2d.h"
#include "ui/circle_collider_2d.h"
#include "ui/mouse_handler.h"
#include "ui_fixture.h"

namespace {
// The game's drag: keeps the grab offset while held, goes back where it was on release.
class Dragger : public Component, public IMouseHandler {
  public:
    std::vector<std::string> log;
    Vector3 offset, rest;
    static Vector3 PointerWorld() {
        const Vector3 m = Input::mousePosition();
        return Camera::main()->ScreenToWorldPoint({m.x, m.y, 10});
    }
    void OnMouseDown() override {
        log.push_back("down");
        rest = transform()->position();
        offset = rest - PointerWorld();
    }
    void OnMouseDrag() override {
        log.push_back("drag");
        transform()->SetPosition(PointerWorld() + offset);
    }
    void OnMouseUp() override {
        log.push_back("up");
        transform()->SetPosition(rest);
    }
};

using Log = std::vector<std::string>;

// A camera showing 100 screen pixels per world unit, centred on the world origin: screen (540, 960) is
// world (0, 0).
class ColliderTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        GameObject* cam = GameObject::Create("Main Camera");
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<Camera>()->orthographicSize = 9.6f;
        sprite = std::make_unique<Sprite>(
            "Test/Square", Texture::FromPixels("Test/Square", 100, 100, std::vector<uint8_t>(100 * 100 * 4)));
    }
    // A node with a 1 × 1 sprite and a box sized from it.
    Dragger* MakeTarget(const char* name, Vector3 at, int order = 0) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = sprite.get();
        sr->sortingOrder = order;
        go->AddComponent<BoxCollider2D>();
        return go->AddComponent<Dragger>();
    }
    static Vector2 Screen(float worldX, float worldY) { return {540 + worldX * 100, 960 + worldY * 100}; }

    std::unique_ptr<Sprite> sprite;
};

TEST_F(ColliderTest, PressDragAndReleaseReachTheComponentThroughTheCamera) {
    Dragger* brush = MakeTarget("Brush", {2, 3, 0});
    Input::FeedPointer(PointerAction::Down, Screen(2.3f, 3.2f));
    Frame();
    EXPECT_EQ(brush->log, (Log{"down"}));
    Frame();  // held still: still dragged
    Input::FeedPointer(PointerAction::Move, Screen(0.3f, 0.2f));
    Frame();
    ExpectNear(brush->transform()->position(), {0, 0});     // the grab offset is kept
    Input::FeedPointer(PointerAction::Up, Screen(-5, -5));  // released anywhere
    Frame();
    EXPECT_EQ(brush->log, (Log{"down", "drag", "drag", "up"}));
    ExpectNear(brush->transform()->position(), {2, 3});
    Frame();
    EXPECT_EQ(brush->log.size(), 4u);

    // A press and release in one frame: down and up, no drag.
    brush->log.clear();
    TapAt(Screen(2, 3));
    EXPECT_EQ(brush->log, (Log{"down", "up"}));
    // Outside the sprite's box nothing is pressed.
    TapAt(Screen(2.6f, 3));
    EXPECT_EQ(brush->log.size(), 2u);
}

TEST_F(ColliderTest, TheTopmostEnabledColliderTakesThePressAndUiComesFirst) {
    Dragger* front = MakeTarget("Front", {0, 0, 0}, 5);
    Dragger* back = MakeTarget("Back", {0.2f, 0, 0}, 1);
    Dragger* later = MakeTarget("Later", {-0.2f, 0, 0}, 1);
    TapAt(Screen(0, 0));
    EXPECT_EQ(front->log, (Log{"down", "up"}));
    front->GetComponent<BoxCollider2D>()->SetEnabled(false);
    TapAt(Screen(0, 0));
    EXPECT_TRUE(back->log.empty());
    EXPECT_EQ(later->log, (Log{"down", "up"}));  // equal orders: the later in the hierarchy

    // A UI element under the pointer takes the press, even a plain image.
    MakeImage(MakeCanvas(), "Panel", {}, {400, 400});
    TapAt(Screen(0, 0));
    EXPECT_EQ(later->log.size(), 2u);
    EXPECT_TRUE(back->log.empty());
}

TEST_F(ColliderTest, CirclesGrowWithScaleAndBoxesTakeAnExplicitSize) {
    GameObject* coin = GameObject::Create("Coin");
    coin->transform()->SetLocalScale({2, 1, 1});
    auto* circle = coin->AddComponent<CircleCollider2D>();
    circle->radius = 0.5f;
    circle->offset = {1, 0};
    // The centre is at world x 2 (offset scaled); the radius is 0.5 × 2.
    EXPECT_TRUE(circle->OverlapPoint({2.9f, 0}));
    EXPECT_TRUE(circle->OverlapPoint({2, 0.9f}));
    EXPECT_FALSE(circle->OverlapPoint({0.9f, 0}));

    auto* box = GameObject::Create("Box")->AddComponent<BoxCollider2D>();
    EXPECT_FALSE(box->OverlapPoint({0, 0}));  // no size and no sprite: no area
    box->size = {2, 1};
    box->transform()->SetLocalRotationZ(90);
    EXPECT_TRUE(box->OverlapPoint({0, 0.9f}));
    EXPECT_FALSE(box->OverlapPoint({0.9f, 0}));
}
}  // namespace
