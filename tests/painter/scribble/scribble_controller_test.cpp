// The scribble controller on real painters: a 64 x 64 canvas at the world origin under a camera that
// shows 960 screen pixels per unit, a world brush tip moved by hand between frames, solid pictures.
#include <cmath>
#include <memory>

#include "Draggable.h"
#include "Painter/PaintV1/Script/Core/RenderTexturePainter.h"
#include "Painter/PaintV1/Script/ScribbleImageDemo/ScribbleImageController.h"
#include "Script/Utility/GameManager.h"
#include "Scripts/DressUp_Scene.h"
#include "core/log.h"
#include "paint/paint_shader.h"
#include "paint/scribble_shader.h"
#include "resources/texture.h"
#include "scribble_fixture.h"
#include "ui/event_system.h"
#include "ui/rect_transform.h"

namespace {
constexpr int kSize = 64;
constexpr float kRadius = 4;  // the stroke painter's pen: 8 pixels wide at brush scale 1

using Rgba = std::array<uint8_t, 4>;
constexpr Rgba kClear{0, 0, 0,
                      0};  // as "outside": any transparent pixel (a canvas clears to its colour at alpha 0)
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kVeil{0, 0, 255, 128};  // a half-transparent picture: copied as it is, not blended

std::shared_ptr<Texture> Solid(const char* name, int w, int h, Rgba c) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < px.size(); i += 4) std::copy(c.begin(), c.end(), px.begin() + i);
    return Texture::FromPixels(name, w, h, std::move(px));
}

Rgba At(const RenderTexturePainter& painter, int x, int y) {
    const auto px = painter.renderTexture()->pixels();
    const size_t i = (static_cast<size_t>(y) * kSize + x) * 4;
    return {px[i], px[i + 1], px[i + 2], px[i + 3]};
}

int CountNot(const RenderTexturePainter& painter, Rgba colour) {
    int n = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) n += At(painter, x, y) != colour;
    return n;
}

// Pixels with some alpha (a canvas clears to its own colour at alpha 0).
int Painted(const RenderTexturePainter& painter) {
    int n = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) n += At(painter, x, y)[3] > 0;
    return n;
}

bool Transparent(Rgba c) {
    return c[3] == 0;
}

// Distance from the centre of pixel (x, y) to the segment a-b (canvas pixels).
float Distance(int x, int y, Vector2 a, Vector2 b) {
    const Vector2 p{x + 0.5f, y + 0.5f}, ab = b - a, ap = p - a;
    const float len2 = ab.x * ab.x + ab.y * ab.y;
    const float t = len2 > 0 ? Mathf::Clamp01((ap.x * ab.x + ap.y * ab.y) / len2) : 0;
    return Vector2::Distance(p, a + ab * t);
}

// Every pixel well inside the capsule a-b is `inside`; every pixel clear of it is `outside`. The one
// pixel wide rim between them may be either.
void ExpectCapsule(const RenderTexturePainter& painter, Vector2 a, Vector2 b, Rgba inside, Rgba outside) {
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float d = Distance(x, y, a, b);
            if (d < kRadius - 1) {
                EXPECT_EQ(At(painter, x, y), inside) << x << "," << y;
            } else if (d > kRadius + 1 && outside == kClear) {
                EXPECT_TRUE(Transparent(At(painter, x, y))) << x << "," << y;
            } else if (d > kRadius + 1) {
                EXPECT_EQ(At(painter, x, y), outside) << x << "," << y;
            }
        }
}

class ScribbleControllerTest : public ScribbleTest {
  protected:
    std::shared_ptr<Texture> pen = Solid("pen", 8, 8, {255, 255, 255, 255});
    std::shared_ptr<Texture> red = Solid("red", kSize, kSize, kRed);
    std::shared_ptr<Texture> blue = Solid("blue", kSize, kSize, kBlue);
    std::shared_ptr<Texture> green = Solid("green", kSize, kSize, {0, 255, 0, 255});
    std::shared_ptr<Texture> veil = Solid("veil", kSize, kSize, kVeil);

    ScribbleImageController* controller = nullptr;
    RenderTexturePainter* canvas = nullptr;
    RenderTexturePainter* temp = nullptr;
    GameObject* tip = nullptr;

    void SetUp() override {
        ScribbleTest::SetUp();
        GameObject* setup = GameObject::Create("BlushOnPainter");
        controller = setup->AddComponent<ScribbleImageController>();
        canvas = Painter(setup, PaintType::None);
        temp = Painter(GameObject::Create("Stroke", setup->transform()), PaintType::Scribble);
        tip = GameObject::Create("Tip");
        controller->tempPainter = temp;
        controller->Tool = tip;
        Frame();  // Start: the controller finds its canvas, the painters initialise
    }

    RenderTexturePainter* Painter(GameObject* go, PaintType type) {
        auto* p = go->AddComponent<RenderTexturePainter>();
        p->useSourceTexSize = false;
        p->m_canvasWidth = p->m_canvasHeight = kSize;
        p->paintType = type;
        p->penTex = pen.get();
        p->m_paintShader = PaintShader();
        p->m_scribbleShader = ScribbleShader();
        p->isAutoInit = true;
        return p;
    }

    // Puts the brush tip over canvas pixel coordinate (x, y).
    void TipAt(Vector2 pixel) {
        tip->transform()->SetPosition({(pixel.x - kSize / 2.0f) / 100, (kSize / 2.0f - pixel.y) / 100, 0});
    }
    // A whole stroke: press, then one held frame at each point, then release.
    void Stroke(std::initializer_list<Vector2> points) {
        Press();
        for (Vector2 p : points) {
            TipAt(p);
            Hold();
        }
        Release();
    }
};

TEST_F(ScribbleControllerTest, SetupTakesItsCanvasAndASlightlySmallerEraser) {
    EXPECT_EQ(controller->_painterCanvas.get(), canvas);
    EXPECT_FLOAT_EQ(canvas->brushScale, 0.92f);
    EXPECT_TRUE(canvas->isInited() && temp->isInited());
}

// The copy step writes only this frame's stroke: over a canvas filled with one picture, painting with
// another replaces exactly the swept capsule with that picture's own pixels (copied, not blended over
// what was there), and the stroke target is empty again after each frame.
TEST_F(ScribbleControllerTest, PaintingOverAResetCanvasReplacesOnlyTheSweptArea) {
    controller->ResetTexture_fun(red.get());
    ASSERT_EQ(CountNot(*canvas, kRed), 0);
    controller->ChangeScribbleTexture(veil.get());

    TipAt({12, 12});
    Press();  // the press frame hands the picture to the stroke painter and draws nothing
    TipAt({12, 32});
    Hold();  // the first held frame only starts the stroke where the tip is now
    EXPECT_EQ(CountNot(*canvas, kRed), 0);
    TipAt({52, 32});
    Hold();
    ExpectCapsule(*canvas, {12, 32}, {52, 32}, kVeil, kRed);
    EXPECT_EQ(At(*canvas, 12, 14), kRed);  // the movement before the first held frame was not painted
    EXPECT_EQ(Painted(*temp), 0);

    // A tip held still draws nothing and leaves the canvas untouched.
    const uint64_t revision = canvas->renderTexture()->revision();
    Hold();
    Hold();
    EXPECT_EQ(canvas->renderTexture()->revision(), revision);
    Release();
    EXPECT_FALSE(canvas->m_isDrawing || temp->m_isDrawing);
}

// A new swatch is picked up at the next finger-down: strokes already painted keep their picture, and
// a swatch chosen in the middle of a stroke does not change that stroke.
TEST_F(ScribbleControllerTest, ANewSwatchPaintsFromTheNextFingerDownOn) {
    controller->ChangeScribbleTexture(red.get());
    Stroke({{8, 16}, {56, 16}});
    controller->ChangeScribbleTexture(blue.get());
    Press();
    TipAt({8, 48});
    Hold();
    TipAt({30, 48});
    Hold();
    controller->ChangeScribbleTexture(green.get());
    TipAt({56, 48});
    Hold();
    Release();

    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float top = Distance(x, y, {8, 16}, {56, 16}), bottom = Distance(x, y, {8, 48}, {56, 48});
            if (top < kRadius - 1) {
                EXPECT_EQ(At(*canvas, x, y), kRed) << x << "," << y;
            } else if (bottom < kRadius - 1) {
                EXPECT_EQ(At(*canvas, x, y), kBlue) << x << "," << y;
            } else if (top > kRadius + 1 && bottom > kRadius + 1) {
                EXPECT_TRUE(Transparent(At(*canvas, x, y))) << x << "," << y;
            }
        }
}

// Picking up a brush hides and shows setups while the finger is down: a setup hidden in the middle of a
// stroke never sees the release, and one shown during a stroke never saw the press. Shown again, it
// starts a fresh stroke where its tip is, with the picture chosen last.
TEST_F(ScribbleControllerTest, ASetupShownDuringAStrokeStartsAFreshOneWithTheChosenPicture) {
    TipAt({8, 16});
    Press();
    Hold();
    controller->gameObject()->SetActive(false);  // hidden mid-stroke by another brush
    Release();
    controller->ChangeScribbleTexture(blue.get());
    TipAt({8, 32});
    Press();
    Hold();
    controller->gameObject()->SetActive(true);  // shown as its brush is picked up
    Hold();
    TipAt({56, 32});
    Hold();
    Release();
    ExpectCapsule(*canvas, {8, 32}, {56, 32}, kBlue, kClear);
}

TEST_F(ScribbleControllerTest, WithoutAPictureStrokesPaintNothing) {
    Stroke({{8, 32}, {56, 32}});
    EXPECT_EQ(Painted(*canvas), 0);
}

// The swatch row: the tapped button lights up and its siblings dim; the category tick pops; the wipe
// clears both painters and leaves the makeup flag set.
class ScribbleHandlersTest : public ScribbleControllerTest {
  protected:
    GameObject* row = nullptr;
    GameObject* buttons[3] = {};
    GameObject* tick = nullptr;

    void SetUp() override {
        ScribbleControllerTest::SetUp();
        Canvas* ui = MakeCanvas();
        row = MakeUi(ui->gameObject(), "Swatches", {}, {300, 100}, false)->gameObject();
        for (int i = 0; i < 3; ++i)
            buttons[i] =
                MakeUi(row, "Blush_" + std::to_string(i + 1), {i * 100.0f - 100, 0}, {80, 80})->gameObject();
        // The play scene's category button with its tick (child 1), through a controller that never starts.
        GameObject* category = MakeUi(ui->gameObject(), "BlushOnBtn", {0, 300}, {190, 190})->gameObject();
        MakeUi(category, "Icon", {}, {160, 160});
        tick = MakeUi(category, "Tick", {64, 64}, {64, 64})->gameObject();
        tick->transform()->SetLocalScale({0, 0, 0});
        auto* scene = GameObject::Create("Controller")->AddComponent<DressUp_Scene>();
        scene->SetEnabled(false);
        scene->itemSelection = category;
        DressUp_Scene::instance = scene;
    }
    void Tap(int i) { EventSystem::current()->SetSelectedGameObject(buttons[i]); }
    std::vector<std::string> Sprites() const {
        return {SpriteOf(buttons[0]), SpriteOf(buttons[1]), SpriteOf(buttons[2])};
    }
};

TEST_F(ScribbleHandlersTest, ChoosingASwatchLightsItPopsTheTickAndMarksMakeup) {
    EXPECT_FALSE(GameManager::Instance()->makeupselect);
    Tap(1);
    controller->ChangeScribbleTexture(blue.get());
    EXPECT_EQ(Sprites(), (std::vector<std::string>{"Panels/UnselectedDown", "Panels/SelectedDown",
                                                   "Panels/UnselectedDown"}));
    EXPECT_EQ(canvas->sourceTexture(), blue.get());
    EXPECT_EQ(temp->sourceTexture(), nullptr);  // it reaches the stroke painter at the next finger-down
    EXPECT_TRUE(GameManager::Instance()->makeupselect);
    Frames(30);
    EXPECT_FLOAT_EQ(tick->transform()->localScale().x, 1.0f);
}

TEST_F(ScribbleHandlersTest, WipingClearsBothPaintersAndKeepsTheMakeupFlag) {
    Tap(0);
    controller->ChangeScribbleTexture(blue.get());
    Stroke({{8, 32}, {56, 32}});
    ASSERT_GT(Painted(*canvas), 0);
    Tap(2);
    controller->RemoveItemFromCanvas();
    EXPECT_EQ(Painted(*canvas), 0);
    EXPECT_EQ(Painted(*temp), 0);
    EXPECT_TRUE(GameManager::Instance()->makeupselect);
    EXPECT_EQ(Sprites(), (std::vector<std::string>{"Panels/UnselectedDown", "Panels/UnselectedDown",
                                                   "Panels/SelectedDown"}));
}

TEST_F(ScribbleHandlersTest, ResettingFillsTheCanvasWithoutMarkingMakeup) {
    Tap(2);
    controller->ResetTexture_fun(red.get());
    Frame();
    EXPECT_EQ(CountNot(*canvas, kRed), 0);
    EXPECT_EQ(temp->sourceTexture(), red.get());
    EXPECT_FALSE(GameManager::Instance()->makeupselect);
    EXPECT_EQ(Sprites(), (std::vector<std::string>{"UpdatedAssets/MakeUpData/CicleIcon",
                                                   "UpdatedAssets/MakeUpData/CicleIcon",
                                                   "UpdatedAssets/MakeUpData/CicleIcon_Selected"}));
    EXPECT_FLOAT_EQ(buttons[0]->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(buttons[2]->transform()->localScale().x, 1.11f);
    EXPECT_FLOAT_EQ(buttons[2]->transform()->localScale().z, 1.0f);
}

TEST_F(ScribbleControllerTest, ASetupWithoutATipSaysSoOnceAndPaintsNothing) {
    controller->Tool = nullptr;
    controller->ChangeScribbleTexture(red.get());
    Log();
    Stroke({{8, 32}, {56, 32}});
    const auto lines = Log();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("no Tool"), std::string::npos) << lines[0];
    EXPECT_EQ(Painted(*canvas), 0);
}
}  // namespace

// Only a tip that the finger can move paints: a hidden tip (its brush set hidden) and a tip on a brush
// that is not being dragged (let go and gliding back) leave the canvas as it was while a finger is held.
TEST_F(ScribbleControllerTest, OnlyATipInTheFingersHandPaints) {
    controller->ChangeScribbleTexture(red.get());
    GameObject* brush = GameObject::Create("BlushOnBrush");
    auto* draggable = brush->AddComponent<Draggable>();
    tip->transform()->SetParent(brush->transform());
    Frame();

    Stroke({{8, 16}, {56, 16}});
    EXPECT_EQ(Painted(*canvas), 0) << "a brush that is not dragged";

    PointerEventData drag;
    draggable->OnBeginDrag(drag);
    brush->SetActive(false);  // hiding the set lets the brush go
    EXPECT_FALSE(draggable->isHeld());
    Stroke({{8, 32}, {56, 32}});
    EXPECT_EQ(Painted(*canvas), 0) << "a hidden tip";

    brush->SetActive(true);
    draggable->OnBeginDrag(drag);
    Stroke({{8, 48}, {56, 48}});
    EXPECT_GT(Painted(*canvas), 0) << "a held brush";
}
