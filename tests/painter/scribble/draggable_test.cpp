// The makeup brushes: a UI brush dragged through the event system over a small rig of the player's
// eye layers (body / 15 / 2 and body / 16 / 0 .. 4), reached through a play-scene controller that never
// starts.
#include <optional>

#include "Draggable.h"
#include "Scripts/DressUp_Scene.h"
#include "render/sprite_renderer.h"
#include "scribble_fixture.h"
#include "ui/rect_transform.h"

namespace {
class DraggableTest : public ScribbleTest {
  protected:
    static constexpr Vector2 kRest{300, -400};  // the brush's place in the canvas
    static constexpr Vector2 kGrab{860, 700};   // a screen point on the brush, off its centre (840, 560)
    GameObject* eyeShadowBrushLayer = nullptr;  // body / 15 / 2
    GameObject* canvases[5] = {};               // body / 16 / n
    GameObject* brush = nullptr;
    Draggable* draggable = nullptr;

    void SetUp() override {
        ScribbleTest::SetUp();
        GameObject* player = GameObject::Create("Player");
        GameObject* body = GameObject::Create("Body", player->transform());
        for (int i = 0; i < 20; ++i) {
            GameObject* layer = GameObject::Create("Layer" + std::to_string(i), body->transform());
            const int kids = i == 15 ? 3 : i == 16 ? 5 : 0;
            for (int k = 0; k < kids; ++k) {
                GameObject* child = GameObject::Create("Child" + std::to_string(k), layer->transform());
                child->AddComponent<SpriteRenderer>();
                if (i == 15 && k == 2) eyeShadowBrushLayer = child;
                if (i == 16) canvases[k] = child;
            }
        }
        auto* scene = GameObject::Create("Controller")->AddComponent<DressUp_Scene>();
        scene->SetEnabled(false);
        scene->charObj = player;
        DressUp_Scene::instance = scene;

        RectTransform* rt = MakeUi(MakeCanvas()->gameObject(), "BlushOnBrush", kRest, {120, 420});
        brush = rt->gameObject();
        draggable = brush->AddComponent<Draggable>();
        draggable->pos = {kRest.x, kRest.y, 0};
        Frame();
    }

    void SetEyes(bool on) {
        eyeShadowBrushLayer->GetComponent<SpriteRenderer>()->SetEnabled(on);
        for (GameObject* c : canvases) c->SetActive(on);
    }
    // Picks the brush up: a press on it and a move past the drag threshold.
    void PickUp() {
        Press(kGrab);
        MoveTo(kGrab + Vector2{-12, 0});
    }
    Vector3 local() const { return brush->transform()->localPosition(); }
};

// What picking a brush up does to the eye layers: true shown (or sprite on), false hidden (or off),
// nothing when left as it was.
struct BrushCase {
    const char* name;
    float tilt;
    std::optional<bool> eyeShadowBrushSprite, eyeShadowCanvas, mascaraCanvas, linerCanvas;
};
constexpr std::nullopt_t kKept = std::nullopt;

TEST_F(DraggableTest, PickingUpEachBrushTiltsItAndSwitchesTheEyeCanvases) {
    const BrushCase cases[] = {
        {"EyeShadowBrush", 16, true, true, false, false},  {"BlushOnBrush", 23, kKept, kKept, kKept, kKept},
        {"MascaraBrush", 17, false, false, true, kKept},   {"EyeLinerBrush", 25, false, false, true, true},
        {"LipStickBrush", 25, kKept, kKept, kKept, kKept}, {"Pencil", 0, kKept, kKept, kKept, kKept},
    };
    for (const BrushCase& c : cases)
        for (bool before : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (before ? ", all shown before" : ", all hidden before"));
            brush->SetName(c.name);
            SetEyes(before);
            PickUp();
            Frames(20);  // the tilt takes 0.3 s
            EXPECT_NEAR(brush->transform()->rotationZ(), c.tilt, 1e-3f);
            EXPECT_EQ(eyeShadowBrushLayer->GetComponent<SpriteRenderer>()->enabled(),
                      c.eyeShadowBrushSprite.value_or(before));
            EXPECT_EQ(canvases[0]->activeSelf(), c.eyeShadowCanvas.value_or(before));
            EXPECT_EQ(canvases[2]->activeSelf(), c.mascaraCanvas.value_or(before));
            EXPECT_EQ(canvases[4]->activeSelf(), c.linerCanvas.value_or(before));
            EXPECT_EQ(canvases[1]->activeSelf(), before);  // the spare canvases are never touched
            EXPECT_EQ(canvases[3]->activeSelf(), before);
            Release();
            Frames(30);
            EXPECT_NEAR(brush->transform()->rotationZ(), 0, 1e-3f);
        }
}

// The brush follows the finger's movement, keeping the offset at which it was grabbed, and glides back
// to its rest place in 0.4 s when let go.
TEST_F(DraggableTest, TheBrushFollowsTheMovementAndGlidesBackToRest) {
    PickUp();
    MoveTo(kGrab + Vector2{-200, 150});
    const Vector3 held = brush->transform()->position();
    EXPECT_NEAR(held.x, 840 - 200, 1e-3f);
    EXPECT_NEAR(held.y, 560 + 150, 1e-3f);

    Release();
    Frames(11);  // about halfway
    EXPECT_LT(local().x, kRest.x - 1);
    EXPECT_GT(local().x, kRest.x - 200);
    Frames(13);  // 0.4 s after the release
    EXPECT_NEAR(local().x, kRest.x, 1e-3f);
    EXPECT_NEAR(local().y, kRest.y, 1e-3f);
    EXPECT_NEAR(brush->transform()->rotationZ(), 0, 1e-3f);
}

// Without a play scene (a sample scene) a brush still tilts, drags and returns.
TEST_F(DraggableTest, WithoutAPlaySceneTheBrushStillDrags) {
    DressUp_Scene::instance = nullptr;
    brush->SetName("MascaraBrush");
    SetEyes(true);
    PickUp();
    MoveTo(kGrab + Vector2{-100, 0});
    EXPECT_TRUE(canvases[0]->activeSelf());
    EXPECT_NEAR(brush->transform()->position().x, 740, 1e-3f);
    Release();
    Frames(30);
    EXPECT_NEAR(local().x, kRest.x, 1e-3f);
}
}  // namespace
