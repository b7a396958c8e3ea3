// The paint-canvas sample on a real line painter: a 64 x 64 canvas at the world origin (screen 540, 960
// under the fixture's camera, 960 screen pixels per unit) and a toolbar along the bottom of the screen
// with two pens, two colour swatches, three sliders and the erase and colourful toggles.
#include <memory>

#include "Painter/PaintV1/Script/Core/RenderTexturePainter.h"
#include "Painter/PaintV1/Script/GameViewDemo/GameViewController.h"
#include "Painter/PaintV1/Script/GameViewDemo/PenSetting.h"
#include "core/log.h"
#include "paint/paint_shader.h"
#include "paint/scribble_shader.h"
#include "resources/sprite.h"
#include "resources/texture.h"
#include "scribble_fixture.h"
#include "ui/image.h"
#include "ui/rect_transform.h"

namespace {
// The canvas side in pixels. At 100 canvas pixels per world unit it spans 0.64 units, about 614
// screen pixels, so one canvas pixel covers 9.6 screen pixels.
constexpr int kSize = 64;

// An 8 x 8 pen of opaque white: 64 pixels of four bytes, all 255.
std::shared_ptr<Texture> WhitePen(const char* name) {
    return Texture::FromPixels(name, 8, 8, std::vector<uint8_t>(8 * 8 * 4, 255));
}

// Counts pixels with any alpha at all. The walk starts at byte 3, the alpha of the first RGBA
// pixel, and steps by 4, so colour left behind at alpha 0 does not count as paint.
int Painted(const RenderTexturePainter& painter) {
    const auto px = painter.renderTexture()->pixels();
    int n = 0;
    for (size_t i = 3; i < px.size(); i += 4) n += px[i] > 0;
    return n;
}

void ExpectColor(Color actual, Color expected) {
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

class GameViewControllerTest : public ScribbleTest {
  protected:
    // The textures are declared before the sprites because members initialise in declaration order
    // and each sprite is built from its texture.
    std::shared_ptr<Texture> softTex = WhitePen("soft");
    std::shared_ptr<Texture> pictureTex = WhitePen("picture");
    Sprite softSprite{"soft", softTex};
    Sprite pictureSprite{"picture", pictureTex};
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};

    GameViewController* controller = nullptr;
    RenderTexturePainter* painter = nullptr;
    Toggle *soft = nullptr, *picture = nullptr, *redSwatch = nullptr, *blueSwatch = nullptr;
    Toggle *erase = nullptr, *colorful = nullptr;
    Slider *alpha = nullptr, *size = nullptr, *spacing = nullptr;

    // The base SetUp resets the engine, so it has to run before any object is created. The
    // painter's fields are filled in before the first frame, since it initialises itself during
    // the frames at the end.
    void SetUp() override {
        ScribbleTest::SetUp();
        GameObject* view = GameObject::Create("GameView");
        painter = view->AddComponent<RenderTexturePainter>();
        painter->useSourceTexSize = false;
        painter->m_canvasWidth = painter->m_canvasHeight = kSize;
        painter->paintType = PaintType::DrawLine;
        painter->useVectorGraphic = false;
        painter->m_paintShader = PaintShader();
        painter->m_scribbleShader = ScribbleShader();
        painter->isAutoInit = true;
        controller = view->AddComponent<GameViewController>();
        controller->painter = painter;

        // The bar's centre lies 860 below the middle of the screen, at screen y 960 - 860 = 100.
        // It has no Image, so only the controls on it take hits.
        GameObject* bar =
            MakeUi(MakeCanvas()->gameObject(), "Toolbar", {0, -860}, {1080, 200}, false)->gameObject();
        // Each group must be stored in the controller before its toggles are made, because Pen and
        // Swatch read it from there.
        controller->penToggleGroup = bar->AddComponent<ToggleGroup>();
        soft = Pen(bar, "Soft", -450, softSprite);
        picture = Pen(bar, "Picture", -350, pictureSprite);
        picture->gameObject()->AddComponent<PenSetting>()->isRawImg = true;
        // A node of zero size at the bar's centre: the swatches' x offsets therefore count from
        // the same origin as those of the pens.
        GameObject* colours = MakeUi(bar, "Colors", {}, {0, 0}, false)->gameObject();
        controller->colorToggleGroup = colours->AddComponent<ToggleGroup>();
        redSwatch = Swatch(colours, "Red", -250, red);
        blueSwatch = Swatch(colours, "Blue", -150, blue);
        controller->eraseToggle = erase = MakeToggle(bar, "Erase", -50);
        controller->colorfulToggle = colorful = MakeToggle(bar, "Colorful", 50);
        controller->alphaSlider = alpha = MakeSlider(bar, "Alpha", 200, 0, 1, 0.5f);
        controller->brushScaleSlider = size = MakeSlider(bar, "Size", 350, 0.2f, 3, 2);
        controller->drawLerpDampSlider = spacing = MakeSlider(bar, "Spacing", 450, 0.01f, 0.2f, 0.05f);
        Frames(2);  // the painter initialises, the groups turn their first toggles on, a physics step
    }

    Toggle* MakeToggle(GameObject* parent, const char* name, float x) {
        return MakeUi(parent, name, {x, 0}, {80, 80})->gameObject()->AddComponent<Toggle>();
    }
    // The pen's picture travels on the toggle's own Image; a swatch likewise carries its colour
    // there.
    Toggle* Pen(GameObject* parent, const char* name, float x, Sprite& sprite) {
        Toggle* t = MakeToggle(parent, name, x);
        t->GetComponent<Image>()->sprite = &sprite;
        t->SetGroup(controller->penToggleGroup.get());
        return t;
    }
    Toggle* Swatch(GameObject* parent, const char* name, float x, Color colour) {
        Toggle* t = MakeToggle(parent, name, x);
        t->GetComponent<Image>()->color = colour;
        t->SetGroup(controller->colorToggleGroup.get());
        return t;
    }
    // The range is set before the value, so that a value such as 2 on a 0.2 to 3 slider lies
    // within the limits when it is assigned.
    Slider* MakeSlider(GameObject* parent, const char* name, float x, float lo, float hi, float value) {
        auto* s = MakeUi(parent, name, {x, 0}, {100, 40})->gameObject()->AddComponent<Slider>();
        s->SetMinValue(lo);
        s->SetMaxValue(hi);
        s->SetValue(value);
        return s;
    }
};

// Checks the starting toolbar first, then changes the controls together and waits two frames, so a
// value handed over only once at startup would fail the second half.
TEST_F(GameViewControllerTest, EveryPhysicsStepHandsTheToolbarToThePainter) {
    EXPECT_EQ(painter->penTex, softTex.get());
    ExpectColor(painter->penColor(), red);
    EXPECT_FLOAT_EQ(painter->penMat()->GetFloat("_Alpha"), 0.5f);
    EXPECT_FLOAT_EQ(painter->brushScale, 2);
    EXPECT_FLOAT_EQ(painter->drawLerpDamp, 0.05f);
    EXPECT_FALSE(painter->isErase());
    EXPECT_EQ(painter->paintType, PaintType::DrawLine);

    blueSwatch->SetIsOn(true);
    alpha->SetValue(0.25f);
    size->SetValue(1);
    spacing->SetValue(0.1f);
    erase->SetIsOn(true);
    Frames(2);
    ExpectColor(painter->penColor(), blue);
    EXPECT_FLOAT_EQ(painter->penMat()->GetFloat("_Alpha"), 0.25f);
    EXPECT_FLOAT_EQ(painter->brushScale, 1);
    EXPECT_FLOAT_EQ(painter->drawLerpDamp, 0.1f);
    EXPECT_TRUE(painter->isErase());

    // The blue swatch is still on here, so white shows that the raw-image pen overrides the
    // swatch.
    picture->SetIsOn(true);  // a raw-image pen keeps its picture's colours
    Frames(2);
    EXPECT_EQ(painter->penTex, pictureTex.get());
    ExpectColor(painter->penColor(), Color::white());
}

TEST_F(GameViewControllerTest, ColourCycleOwnsThePenColourWhileItIsOn) {
    colorful->SetIsOn(true);
    // Green matches neither swatch, so if the controller still wrote the swatch colour, the two
    // frames below would turn it back to red.
    painter->SetPenColor({0, 1, 0, 1});
    Frames(2);
    EXPECT_EQ(painter->paintType, PaintType::DrawColorfulLine);
    ExpectColor(painter->penColor(), {0, 1, 0, 1});  // not pinned to the swatch

    colorful->SetIsOn(false);
    // The setting goes on the soft pen because that is the one selected; with the toggle off, it
    // alone keeps the colourful mode on.
    soft->gameObject()->AddComponent<PenSetting>()->isColorful = true;  // a colourful pen does the same
    Frames(2);
    EXPECT_EQ(painter->paintType, PaintType::DrawColorfulLine);
    soft->GetComponent<PenSetting>()->isColorful = false;
    Frames(2);
    EXPECT_EQ(painter->paintType, PaintType::DrawLine);
    ExpectColor(painter->penColor(), red);
}

// The press lands on the canvas centre. The move of 60 screen pixels is 6.25 canvas pixels, enough
// for the line to cover pixels that the first stamp did not.
TEST_F(GameViewControllerTest, FingerDownStampsHoldingDrawsAndClearWipes) {
    Press({540, 960});
    const int stamp = Painted(*painter);
    EXPECT_GT(stamp, 0);
    MoveTo({600, 960});
    EXPECT_GT(Painted(*painter), stamp);
    EXPECT_TRUE(painter->m_isDrawing);
    Release();
    EXPECT_FALSE(painter->m_isDrawing);

    controller->OnClickClearCanvas();
    EXPECT_EQ(Painted(*painter), 0);
}

TEST_F(GameViewControllerTest, AFingerThatGoesDownOnTheToolbarPaintsNothing) {
    // The slider is 100 wide and centred at screen x 890, so it runs from 840 to 940. A press at
    // 930 is 0.9 of the way: 0.2 + 0.9 * 2.8 = 2.72.
    Press({540 + 350 + 40, 100});              // on the size slider, near its right end
    EXPECT_NEAR(size->value(), 2.72f, 1e-4f);  // the slider took it
    MoveTo({540, 960});                        // dragged over the canvas
    // A second point on the canvas, so that a stroke wrongly begun at the first one would have a
    // length to draw.
    MoveTo({600, 960});
    Release();
    EXPECT_EQ(Painted(*painter), 0);
}

TEST_F(GameViewControllerTest, WithoutAPainterItLogsOnceAndDoesNothing) {
    controller->painter = nullptr;
    // Drops whatever was logged so far, so the count below covers only the press, the release and
    // the clear click, which together may log one line.
    Debug::TakeLines();
    Press({540, 960});
    Release();
    controller->OnClickClearCanvas();
    const auto log = Log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("GameViewController on \"/GameView\" does not paint: no painter"),
              std::string::npos)
        << log[0];
}
}  // namespace
