// The scratch-off sample scene as shipped: it loads from its file with the art pack, a drag over the card
// scratches the cover and moves the progress, and RESET puts the cover back.
#include "Painter/PaintV1/Script/Core/PaintCompleteChecker.h"
#include "core/engine.h"
#include "core/scene_manager.h"
#include "paint/paint_canvas.h"
#include "painter_fixture.h"
#include "resources/resources.h"
#include "scene/scene_file.h"
#include "ui/button.h"
#include "ui/input.h"
#include "ui/text.h"

namespace {
class EraseSampleScene : public PainterTest {
  protected:
    void SetUp() override {
        PainterTest::SetUp();
        Resources::SetRoots({BD_ART_DIR});
        std::string error;
        ASSERT_TRUE(SceneFiles::Install(BD_SCENES_DIR, error)) << error;
        ASSERT_TRUE(SceneManager::LoadNow("Samples/EraseSample", error)) << error;
        Engine::Instance().Frame(1.0f / 60);
    }
    void TearDown() override {
        PainterTest::TearDown();
        Resources::SetRoots({});
    }
    static std::string Label() {
        return GameObject::Find("Bar")->transform()->Find("Label")->gameObject()->GetComponent<Text>()->text;
    }
};
}  // namespace

TEST_F(EraseSampleScene, DragScratchesAndResetRestores) {
    GameObject* card = GameObject::Find("Card");
    ASSERT_NE(card, nullptr);
    auto* painter = card->GetComponent<RenderTexturePainter>();
    ASSERT_TRUE(painter->isInited());
    EXPECT_EQ(painter->canvasWidth(), 600);  // the card picture's size
    const RenderTexture& rt = *painter->renderTexture();
    const std::string cover = PaintCanvas::Hash(rt);
    const int covered = PaintCanvas::PaintedPixels(rt);
    EXPECT_GT(covered, 400000);
    EXPECT_GT(card->GetComponent<PaintCompleteChecker>()->m_totalCount, 1000);
    EXPECT_EQ(Label(), "Progress:0%");

    // The card's centre is at screen (540, 860); drag across its middle.
    Input::FeedPointer(PointerAction::Down, {400, 860});
    Engine::Instance().Frame(1.0f / 60);
    Input::FeedPointer(PointerAction::Move, {700, 860});
    Engine::Instance().Frame(1.0f / 60);
    Input::FeedPointer(PointerAction::Up);
    Engine::Instance().Frame(1.0f / 60);
    EXPECT_LT(PaintCanvas::PaintedPixels(rt), covered - 300 * 50);
    EXPECT_NE(Label(), "Progress:0%");
    EXPECT_GT(card->GetComponent<PaintCompleteChecker>()->Progress(), 0.02f);

    GameObject::Find("Reset")->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(PaintCanvas::Hash(rt), cover);
    EXPECT_EQ(Label(), "Progress:0%");
}
