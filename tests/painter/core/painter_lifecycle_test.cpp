// Init and Dispose, the quad that shows the canvas, the clears and copies, the size and material
// properties, the brush sound, and the canvas registry the scenario player reads.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/scenario_player.h"
#include "audio/audio_engine.h"
#include "core/engine.h"
#include "paint/paint_canvas.h"
#include "painter_fixture.h"
#include "resources/resources.h"

TEST_F(PainterTest, InitRunsOnceAndDisposeThenInitBuildsAgain) {
    RenderTexturePainter* p = MakePainter(PaintType::None, 16, 16);
    const auto pen = Solid(4, 4, {255, 255, 255, 255});
    p->penTex = pen.get();
    p->Init();
    RenderTexture* first = p->renderTexture();
    Material* pen1 = p->penMat();
    p->ClickDraw(ScreenAt(p, 8, 8));
    p->Init();  // does nothing: same target, same materials, the stamp still there
    EXPECT_EQ(p->renderTexture(), first);
    EXPECT_EQ(p->penMat(), pen1);
    EXPECT_EQ(Painted(p), 16);

    p->Dispose();
    EXPECT_FALSE(p->isInited());
    EXPECT_EQ(p->renderTexture(), nullptr);
    EXPECT_EQ(p->penMat(), nullptr);
    EXPECT_EQ(p->canvasMat(), nullptr);
    p->ClearCanvas();  // no target: nothing to do
    p->ResetImage_fun();
    p->ClickDraw(ScreenAt(p, 8, 8));

    p->Init();  // in the same frame as the Dispose
    ASSERT_NE(p->renderTexture(), nullptr);
    EXPECT_EQ(Painted(p), 0);  // a new, cleared target
    Engine::Instance().Frame(1.0f / 60);
    // The disposed quad renderer is gone; the new one shows the new canvas.
    const auto renderers = p->gameObject()->GetComponents<SpriteRenderer>();
    ASSERT_EQ(renderers.size(), 1u);
    ASSERT_NE(renderers[0]->sprite, nullptr);
    EXPECT_EQ(renderers[0]->sprite->texture()->width(), 16);
}

// The quad: a sprite renderer with the painter's sorting layer and order, its sprite the size of the
// canvas at 100 pixels per unit, showing what the canvas material shows (here the source picture
// through the stroke mask of a Scribble painter), redrawn only when something changed.
TEST_F(PainterTest, QuadShowsTheCanvasMaterial) {
    RenderTexturePainter* p = MakePainter(PaintType::Scribble, 16, 8);
    const auto pen = Solid(4, 4, {255, 255, 255, 255});
    const auto source = MakeTexture(16, 8, [](int x, int y) {
        return Px{uint8_t(x * 10), uint8_t(y * 10), 7, 255};
    });
    p->penTex = pen.get();
    p->m_sourceTex = source.get();
    p->m_SortingLayerName = "Face";
    p->m_SortingOrder = 12;
    p->Init();
    auto* quad = p->GetComponent<SpriteRenderer>();
    ASSERT_NE(quad, nullptr);
    EXPECT_EQ(quad->sortingLayerName, "Face");
    EXPECT_EQ(quad->sortingOrder, 12);
    ASSERT_NE(quad->sprite, nullptr);
    EXPECT_FLOAT_EQ(quad->sprite->size().x, 0.16f);
    EXPECT_FLOAT_EQ(quad->sprite->size().y, 0.08f);

    p->ClickDraw(ScreenAt(p, 4, 4));
    Engine::Instance().Frame(1.0f / 60);
    Texture* shown = quad->sprite->texture();
    const auto px = [&](int x, int y) {
        const uint8_t* v = shown->pixels().data() + (size_t(y) * 16 + x) * 4;
        return Px{v[0], v[1], v[2], v[3]};
    };
    EXPECT_EQ(px(3, 3), (Px{30, 30, 7, 255}));
    EXPECT_EQ(px(8, 3), (Px{0, 0, 0, 0}));
    const uint64_t revision = shown->revision();
    Engine::Instance().Frame(1.0f / 60);
    EXPECT_EQ(shown->revision(), revision);

    p->SetSortingOrder(3);
    EXPECT_EQ(quad->sortingOrder, 3);
}

TEST_F(PainterTest, ClearsAndCopiesOfEachMode) {
    const auto source = Solid(8, 8, {10, 20, 30, 200});
    struct Case {
        PaintType type;
        bool erase;
        Px reset, complete;
    };
    // Canvas colour (0.2, 0.4, 0.6, 0.5) = bytes (51, 102, 153).
    const Case cases[] = {
        {PaintType::None, false, {51, 102, 153, 0}, {10, 20, 30, 200}},
        {PaintType::Scribble, false, {51, 102, 153, 0}, {10, 20, 30, 200}},
        {PaintType::DrawLine, false, {0, 0, 0, 0}, {0, 0, 0, 0}},         // no finished picture for lines
        {PaintType::None, true, {51, 102, 153, 255}, {51, 102, 153, 0}},  // erasing: scratched away
    };
    for (const Case& c : cases) {
        RenderTexturePainter* p = MakePainter(c.type, 8, 8);
        p->m_canvasColor = {0.2f, 0.4f, 0.6f, 0.5f};
        p->m_sourceTex = source.get();
        p->m_isEraser = c.erase;
        p->Init();
        const std::string what = std::to_string(int(c.type)) + (c.erase ? " erasing" : "");
        EXPECT_EQ(At(p, 3, 3), c.reset) << what;
        p->ShowScribbleComplete();
        EXPECT_EQ(At(p, 3, 3), c.complete) << what;
        p->ClearCanvas();
        EXPECT_EQ(At(p, 3, 3), (Px{0, 0, 0, 0})) << what;
        p->ResetCanvas();
        EXPECT_EQ(At(p, 3, 3), c.reset) << what;
        p->ResetImage1_fun();
        EXPECT_EQ(At(p, 3, 3), (Px{10, 20, 30, 200})) << what;
    }
}

TEST_F(PainterTest, InitTakesTheSourceSizeAndCanShowTheSource) {
    const auto source = Solid(24, 10, {10, 20, 30, 255});
    RenderTexturePainter* p = MakePainter(PaintType::None, 512, 512);
    p->useSourceTexSize = true;
    p->isShowSource = true;
    p->m_sourceTex = source.get();
    p->Init();
    EXPECT_EQ(p->canvasWidth(), 24);
    EXPECT_EQ(p->renderTexture()->height(), 10);
    EXPECT_EQ(Painted(p), 240);

    // Without a source, "show the source" falls back to the reset colour.
    RenderTexturePainter* q = MakePainter(PaintType::None, 4, 4, "q");
    q->isShowSource = true;
    q->m_canvasColor = {1, 1, 1, 0};
    q->Init();
    EXPECT_EQ(At(q, 0, 0), (Px{255, 255, 255, 0}));
}

TEST_F(PainterTest, PropertySetters) {
    RenderTexturePainter* p = MakePainter(PaintType::Scribble, 16, 16);
    p->SetCanvasWidth(1);  // below 2: ignored, before and after Init
    EXPECT_EQ(p->canvasWidth(), 16);
    p->Init();
    p->SetCanvasWidth(1);
    EXPECT_EQ(p->renderTexture()->width(), 16);
    p->SetCanvasWidth(20);
    p->SetCanvasHeight(10);
    EXPECT_EQ(p->renderTexture()->width(), 20);
    EXPECT_EQ(p->renderTexture()->height(), 10);
    Engine::Instance().Frame(1.0f / 60);
    EXPECT_FLOAT_EQ(p->GetComponent<SpriteRenderer>()->sprite->size().x, 0.2f);

    const auto tex = Solid(2, 2, {1, 1, 1, 1});
    p->SetSourceTexture(tex.get());
    p->SetMaskTexture(tex.get());
    p->SetCanvasAlpha(0.25f);
    p->SetCanvasColor({0.5f, 0.5f, 0.5f, 0.75f});
    p->SetPenColor(Color::green());
    const Material* m = p->canvasMat();
    EXPECT_EQ(m->GetTexture("_SourceTex"), tex.get());
    EXPECT_EQ(m->GetTexture("_MaskTex"), tex.get());
    EXPECT_FLOAT_EQ(m->GetFloat("_Alpha"), 0.25f);
    EXPECT_EQ(m->GetColor("_Color"), (Color{0.5f, 0.5f, 0.5f, 0.75f}));
    EXPECT_FLOAT_EQ(p->canvasAlpha(), 0.75f);
    EXPECT_EQ(p->penMat()->GetColor("_Color"), Color::red());  // reaches the pen at the next stamp
}

TEST_F(PainterTest, ANewSourcePictureIsDecodedOnAWorkerBeforeTheStrokeReadsIt) {
    Resources::SetRoots({BD_ART_DIR});
    Texture* swatch = Resources::LoadTexture("UpdatedAssets/MakeUpData/Blush_2");
    ASSERT_NE(swatch, nullptr);
    ASSERT_FALSE(swatch->decoded());
    RenderTexturePainter* p = MakePainter(PaintType::Scribble, 16, 16);
    p->Init();
    p->SetSourceTexture(swatch);
    EXPECT_TRUE(swatch->decoding() || swatch->decoded());
    Resources::SetRoots({});
}

TEST_F(PainterTest, AutoInitAtStartAndDisposeWhenDestroyed) {
    RenderTexturePainter* p = MakePainter(PaintType::None, 8, 8);
    p->isAutoInit = true;
    Engine::Instance().Frame(1.0f / 60);
    ASSERT_TRUE(p->isInited());
    const GameObject* owner = p->gameObject();
    EXPECT_EQ(PaintCanvas::Find(owner), p);
    Destroy(p);
    Engine::Instance().Frame(1.0f / 60);
    EXPECT_EQ(PaintCanvas::Find(owner), nullptr);
    EXPECT_EQ(owner->GetComponent<SpriteRenderer>(), nullptr);  // the quad went with it
}

// The brush sound of a None painter in vector mode: a segment of some length starts it, a zero-length
// segment (the finger held still) stops it, and the next real segment starts it again.
TEST_F(PainterTest, ZeroLengthSegmentStopsTheBrushSound) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("painter_sound_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        // One second of silence, 8 kHz mono 16-bit PCM.
        const uint32_t rate = 8000, bytes = rate * 2;
        std::ofstream wav(dir / "brush.wav", std::ios::binary);
        auto u32 = [&](uint32_t v) { wav.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](uint16_t v) { wav.write(reinterpret_cast<const char*>(&v), 2); };
        wav << "RIFF";
        u32(36 + bytes);
        wav << "WAVEfmt ";
        u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
        wav << "data";
        u32(bytes);
        wav << std::string(bytes, '\0');
    }
    ASSERT_TRUE(AudioEngine::Init(AudioEngine::Mode::Null, {dir.string()}));
    RenderTexturePainter* p = MakePainter(PaintType::None, 32, 32);
    auto* sound = p->gameObject()->AddComponent<AudioSource>();
    sound->playOnAwake = false;
    sound->clip = AudioEngine::LoadClip("brush");
    ASSERT_NE(sound->clip, nullptr);
    p->_audiosource = sound;
    p->Init();

    DrawTo(p, 4, 4);
    EXPECT_FALSE(sound->isPlaying());  // the stroke's first point: a zero-length segment
    DrawTo(p, 10, 4);
    EXPECT_TRUE(sound->isPlaying());
    DrawTo(p, 10, 4);
    EXPECT_FALSE(sound->isPlaying());
    DrawTo(p, 12, 6);
    EXPECT_TRUE(sound->isPlaying());
    p->EndDraw();
    EXPECT_TRUE(sound->isPlaying());  // ending the stroke leaves it to the next zero-length segment

    AudioEngine::Shutdown();
    std::filesystem::remove_all(dir);
}

// The scenario player's canvas query: size, pixels with alpha above 0 and the FNV-1a 64 hash of the
// RGBA bytes; clear errors for a node without a painter or with one not yet initialised.
TEST_F(PainterTest, CanvasQueryOfTheScenarioPlayer) {
    RenderTexturePainter* p = MakePainter(PaintType::None, 2, 1, "Blush");
    p->m_canvasColor = {0, 0, 0, 0};
    RenderTexturePainter* idle = MakePainter(PaintType::None, 2, 2, "Idle");
    (void)idle;
    GameObject::Create("Plain");
    p->Init();
    // 8 zero bytes: FNV-1a 64 of them.
    std::ostringstream out;
    std::istringstream script("canvas Blush\n");
    EXPECT_EQ(ScenarioPlayer(out).Run(script), 0);
    EXPECT_EQ(out.str(),
              "{\"path\": \"Blush\", \"w\": 2, \"h\": 1, \"painted\": 0, \"hash\": \"a8c7f832281a39c5\"}\n");

    const auto pen = Solid(1, 1, {255, 255, 255, 255});
    p->ClickDraw(ScreenAt(p, 0.5f, 0.5f), nullptr, pen.get());
    EXPECT_EQ(PaintCanvas::PaintedPixels(*p->renderTexture()), 1);

    for (const auto& [line, error] : {std::pair{"canvas Plain", "\\\"Plain\\\" has no painter"},
                                      {"canvas Idle", "has no render target (it is not initialised)"},
                                      {"canvas Nowhere", "Nowhere"}}) {
        std::ostringstream failed;
        std::istringstream in(line);
        EXPECT_EQ(ScenarioPlayer(failed).Run(in), 2) << line;
        EXPECT_NE(failed.str().find(error), std::string::npos) << failed.str();
    }
}
