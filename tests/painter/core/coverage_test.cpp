// Coverage checking: the check-point grid built from a picture, strokes, taps and reverse taps, resets
// with and without a private copy, the scene values of point sets and shaders, and the scratch-off
// sample controller.
#include "Painter/PaintV1/Script/Core/PaintCompleteChecker.h"
#include "Painter/PaintV1/Script/Core/ShaderField.h"
#include "Painter/PaintV1/Script/EarseDemo/EarseController.h"
#include "core/engine.h"
#include "core/json.h"
#include "painter_fixture.h"
#include "ui/input.h"

namespace {
// The screen point of a local point of an object at the origin (one local unit is 100 screen pixels).
Vector3 ScreenOfLocal(float x, float y) {
    return {540 + x * 100, 960 + y * 100, 0};
}

class LoadErrors : public LoadContext {
  public:
    std::vector<std::string> errors;
    void Error(std::string message) override { errors.push_back(std::move(message)); }
    void ResolveNode(const std::string&, std::function<std::string(GameObject*)>) override {}
};

class CoverageTest : public PainterTest {
  protected:
    // A painter with a 16-pixel pen and its checker over a fully opaque picture of w × h pixels: grid
    // steps 4 × 4, brush half size 0.08 local units, probe radius 0.06.
    PaintCompleteChecker* MakeChecker(int w, int h, bool canResetData = true) {
        picture_ = Solid(w, h, {255, 255, 255, 255});
        pen_ = Solid(16, 16, {255, 255, 255, 255});
        RenderTexturePainter* p = MakePainter(PaintType::None, w, h);
        p->penTex = pen_.get();
        auto* c = p->gameObject()->AddComponent<PaintCompleteChecker>();
        c->canResetData = canResetData;
        Engine::Instance().Frame(1.0f / 60);  // Start: finds the painter, takes its brush size
        c->SetDataByTexture(picture_.get(), pen_.get(), 1, 0);
        return c;
    }
    static int Remaining(const PaintCompleteChecker* c) { return int(c->m_checkPoints->size()); }

    std::shared_ptr<Texture> picture_, pen_;
};
}  // namespace

TEST_F(CoverageTest, GridOfTheEightByEightExample) {
    PaintCompleteChecker* c = MakeChecker(8, 8);
    ASSERT_NE(c->checkData, nullptr);
    EXPECT_EQ(c->checkData->gridSize, (Vector2{4, 4}));
    const std::vector<Vector2> want{{-0.04f, -0.04f}, {0, -0.04f}, {-0.04f, 0}, {0, 0}};
    EXPECT_EQ(c->checkData->checkPoints, want);
    EXPECT_EQ(c->painter(), c->GetComponent<RenderTexturePainter>());
    EXPECT_FLOAT_EQ(c->m_lerpSize.x, 0.08f);
    EXPECT_EQ(c->m_totalCount, 4);
    EXPECT_FLOAT_EQ(c->Progress(), 0);
}

// Only pixels above minAlpha become points; rows are walked from the bottom of the picture.
TEST_F(CoverageTest, PointsComeFromOpaquePixelsCountedFromTheBottom) {
    const auto picture = MakeTexture(8, 8, [](int x, int y) {
        return Px{0, 0, 0, uint8_t(x < 4 && y >= 4 ? 200 : 100)};
    });
    const auto pen = Solid(16, 16, {255, 255, 255, 255});
    const auto data = ScribbleCheckData::FromTexture(picture.get(), pen.get(), 1, 150);
    ASSERT_NE(data, nullptr);
    // Opaque: the left half of the bottom rows (top-first rows 4..7), i.e. raw rows 0..3 from the bottom.
    EXPECT_EQ(data->checkPoints, (std::vector<Vector2>{{-0.04f, -0.04f}}));
    EXPECT_EQ(ScribbleCheckData::FromTexture(picture.get(), Solid(3, 16, {}).get(), 1, 0),
              nullptr);  // step 0
    EXPECT_TRUE(Logged("must be at least 1"));
}

// A 32 × 8 picture: points at x = −0.16, −0.12, ..., 0.12 on the rows y = −0.04 and 0 (16 points).
TEST_F(CoverageTest, StrokeCrossesOffAlongItsSegmentsOnly) {
    PaintCompleteChecker* c = MakeChecker(32, 8);
    ASSERT_EQ(c->m_totalCount, 16);
    c->Drawing(ScreenOfLocal(-0.16f, -0.04f));
    EXPECT_EQ(Remaining(c), 16);  // the first call has no previous point
    EXPECT_TRUE(c->m_isDown);
    // Probes at x = −0.16 and −0.08 (every 0.08, stopping before the end point at −0.01).
    c->Drawing(ScreenOfLocal(-0.01f, -0.04f));
    EXPECT_EQ(Remaining(c), 8);
    EXPECT_FLOAT_EQ(c->Progress(), 0.5f);
    for (const Vector2& p : *c->m_checkPoints) EXPECT_GE(p.x, -0.01f);
    c->EndDraw();
    EXPECT_FALSE(c->m_isDown);
    EXPECT_TRUE(c->m_removePoints.empty());  // stroke points are dropped, not kept
}

TEST_F(CoverageTest, TapsCrossOffAndReverseTapsRestoreOnlyWhatTapsTook) {
    PaintCompleteChecker* c = MakeChecker(32, 8);
    c->Drawing(ScreenOfLocal(-0.16f, -0.04f));
    c->Drawing(ScreenOfLocal(-0.01f, -0.04f));  // 8 crossed off by the stroke
    c->EndDraw();

    c->ClickDraw(ScreenOfLocal(0.12f, 0));  // x = 0.08 and 0.12 on both rows
    EXPECT_EQ(Remaining(c), 4);
    EXPECT_EQ(c->m_removePoints.size(), 4u);
    EXPECT_FLOAT_EQ(c->Progress(), 0.75f);

    c->ClickDraw(ScreenOfLocal(-0.16f, 0), nullptr, true);  // stroke territory: nothing comes back
    EXPECT_EQ(Remaining(c), 4);
    c->ClickDraw(ScreenOfLocal(0.12f, -0.04f), nullptr, true);
    EXPECT_EQ(Remaining(c), 8);
    EXPECT_TRUE(c->m_removePoints.empty());
    // Restored points go to the end of the list, in the order the taps took them.
    EXPECT_EQ(c->m_checkPoints->back(), (Vector2{0.12f, 0}));
}

TEST_F(CoverageTest, ProgressRunsFromZeroToOne) {
    PaintCompleteChecker* c = MakeChecker(32, 8);
    c->Drawing(ScreenOfLocal(-0.2f, -0.02f));
    c->Drawing(ScreenOfLocal(0.2f, -0.02f));
    EXPECT_FLOAT_EQ(c->Progress(), 1);
    c->Reset();
    EXPECT_FLOAT_EQ(c->Progress(), 0);
    EXPECT_EQ(Remaining(c), 16);
}

TEST_F(CoverageTest, WithoutAPrivateCopyTheSetIsConsumed) {
    PaintCompleteChecker* c = MakeChecker(32, 8, false);
    c->Drawing(ScreenOfLocal(-0.16f, -0.04f));
    c->Drawing(ScreenOfLocal(-0.01f, -0.04f));
    EXPECT_EQ(c->checkData->checkPoints.size(), 8u);
    c->Reset();
    EXPECT_EQ(c->m_totalCount, 8);
    EXPECT_EQ(Remaining(c), 8);
    EXPECT_FLOAT_EQ(c->Progress(), 0);
}

TEST_F(CoverageTest, WithoutAPointSetNothingIsChecked) {
    RenderTexturePainter* p = MakePainter(PaintType::None, 8, 8);
    auto* c = p->gameObject()->AddComponent<PaintCompleteChecker>();
    Engine::Instance().Frame(1.0f / 60);
    c->Drawing(ScreenOfLocal(0, 0));
    c->Drawing(ScreenOfLocal(0.1f, 0));
    c->ClickDraw(ScreenOfLocal(0, 0));
    EXPECT_EQ(c->m_checkPoints, nullptr);
    EXPECT_FLOAT_EQ(c->Progress(), 0);
}

TEST_F(CoverageTest, SceneValuesOfPointSetsAndShaders) {
    LoadErrors ctx;
    std::shared_ptr<ScribbleCheckData> data;
    const Json saved = Json::parse(R"({"gridSize": [4, 4], "checkPoints": [[-0.04, 0], [0, 0.5]]})");
    ASSERT_TRUE(FieldTraits<std::shared_ptr<ScribbleCheckData>>::Read(saved, data, ctx));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->checkPoints, (std::vector<Vector2>{{-0.04f, 0}, {0, 0.5f}}));
    std::shared_ptr<ScribbleCheckData> again;  // written back, it reads as the same set
    ASSERT_TRUE(FieldTraits<std::shared_ptr<ScribbleCheckData>>::Read(FieldJson(data), again, ctx));
    EXPECT_EQ(again->checkPoints, data->checkPoints);
    EXPECT_EQ(again->gridSize, (Vector2{4, 4}));

    // A picture that is not there loads as no set, like missing art.
    ASSERT_TRUE(FieldTraits<std::shared_ptr<ScribbleCheckData>>::Read(
        Json::parse(R"({"texture": "Nowhere/Picture", "penTexture": "Nowhere/Pen"})"), data, ctx));
    EXPECT_EQ(data, nullptr);
    EXPECT_TRUE(ctx.errors.empty());

    for (const char* bad : {R"({"checkPoints": [[1]]})", R"({"points": []})", R"([1, 2])",
                            R"({"texture": "A", "minAlpha": 300})"})
        EXPECT_FALSE(FieldTraits<std::shared_ptr<ScribbleCheckData>>::Read(Json::parse(bad), data, ctx))
            << bad;
    EXPECT_EQ(ctx.errors.size(), 4u);

    const Shader* shader = nullptr;
    ASSERT_TRUE(FieldTraits<const Shader*>::Read(Json("Scribble"), shader, ctx));
    EXPECT_EQ(FieldJson(shader), Json("Scribble"));
    EXPECT_FALSE(FieldTraits<const Shader*>::Read(Json("Nope"), shader, ctx));
    EXPECT_NE(ctx.errors.back().find("\"Nope\""), std::string::npos);
}

TEST_F(CoverageTest, ProgressLabelInTheDefaultNumberFormat) {
    EXPECT_EQ(EarseController::ProgressLabel(0), "Progress:0%");
    EXPECT_EQ(EarseController::ProgressLabel(0.5f), "Progress:50%");
    EXPECT_EQ(EarseController::ProgressLabel(1.0f / 3), "Progress:33.33334%");  // 7 significant digits
    EXPECT_EQ(EarseController::ProgressLabel(1), "Progress:100%");
}

// The scratch-off sample: dragging scratches the cover away, the checker follows, the bar and label
// show the progress; lifting the finger ends both strokes; reset brings the cover back.
TEST_F(CoverageTest, ScratchOffSample) {
    const auto cover = Solid(32, 8, {200, 100, 50, 255});
    const auto pen = Solid(16, 16, {255, 255, 255, 255});
    RenderTexturePainter* p = MakePainter(PaintType::None, 32, 8, "Card");
    p->penTex = pen.get();
    p->m_sourceTex = cover.get();
    p->m_isEraser = true;
    p->isShowSource = true;
    p->isAutoInit = true;
    auto* checker = p->gameObject()->AddComponent<PaintCompleteChecker>();
    checker->checkData = ScribbleCheckData::FromTexture(cover.get(), pen.get(), 1, 0);
    auto* sample = p->gameObject()->AddComponent<EarseController>();
    auto* bar = GameObject::Create("Bar")->AddComponent<RectTransform>();
    bar->sizeDelta = {0, 40};
    auto* label = GameObject::Create("Label")->AddComponent<Text>();
    sample->progressBar = bar;
    sample->progressText = label;
    Engine::Instance().Frame(1.0f / 60);
    ASSERT_EQ(Painted(p), 256);

    auto at = [](float x, float y) { return Vector2{540 + x * 100, 960 + y * 100}; };
    Input::FeedPointer(PointerAction::Down, at(-0.16f, -0.04f));
    Engine::Instance().Frame(1.0f / 60);
    Input::FeedPointer(PointerAction::Move, at(-0.01f, -0.04f));
    Engine::Instance().Frame(1.0f / 60);
    EXPECT_FLOAT_EQ(checker->Progress(), 0.5f);
    EXPECT_FLOAT_EQ(bar->sizeDelta.x, 150);
    EXPECT_FLOAT_EQ(bar->sizeDelta.y, 40);
    EXPECT_EQ(label->text, "Progress:50%");
    EXPECT_LT(Painted(p), 256);
    EXPECT_EQ(At(p, 8, 4)[3], 0);  // scratched through
    EXPECT_TRUE(p->m_isDrawing);

    Input::FeedPointer(PointerAction::Up);
    Engine::Instance().Frame(1.0f / 60);
    EXPECT_FALSE(p->m_isDrawing);
    EXPECT_FALSE(checker->m_isDown);

    sample->OnClickReset();
    EXPECT_EQ(Painted(p), 256);
    EXPECT_EQ(At(p, 8, 4), (Px{200, 100, 50, 255}));
    EXPECT_TRUE(p->isErase());
    EXPECT_FLOAT_EQ(p->penMat()->GetFloat("_BlendSrc"), 0);
    EXPECT_FLOAT_EQ(checker->Progress(), 0);
    EXPECT_FLOAT_EQ(bar->sizeDelta.x, 0);
    EXPECT_EQ(label->text, "Progress:0%");
}
