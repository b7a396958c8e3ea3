// Drawing only where a frame changed gives the pixels of drawing it whole: a scripted run of frames —
// moves, tints, turns, flips, items that appear and go, pixels edited, order changes, changes far
// apart drawn as several rectangles, a frame that changes nothing — is drawn both ways on two offscreen
// images and compared frame by frame.
#include <algorithm>
#include <cstring>
#include <functional>
#include <utility>

#include "draw_fixture.h"

namespace {
class DamageTest : public DrawTest {
  protected:
    void SetUp() override {
        DrawTest::SetUp();
        std::string error;
        whole_ = RenderBackend::Offscreen(540, 960, error);
        ASSERT_TRUE(whole_) << error;
    }
    // A sprite whose texels all differ (colour and alpha), so a copy sampled another way shows.
    Sprite* Pattern(int w, int h, uint8_t alpha) {
        std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
                p[0] = static_cast<uint8_t>(x * 7), p[1] = static_cast<uint8_t>(y * 5);
                p[2] = static_cast<uint8_t>((x ^ y) * 3), p[3] = (x + y) % 3 ? alpha : 255;
            }
        return Keep(Texture::FromPixels("pattern", w, h, std::move(px)), {0.5f, 0.5f});
    }
    // Runs a frame, draws it whole on one image and changed-only on the other; the rows that differ.
    int DrawBoth() {
        Engine::Instance().Frame(1.0f / 60);
        FrameDrawer::Build(list_, whole_->view());
        whole_->Draw(list_);
        FrameDrawer::Build(list_, backend_->view());
        backend_->DrawChanged(list_);
        const SDL_Surface* a = whole_->surface();
        const SDL_Surface* b = backend_->surface();
        int rows = 0;
        for (int y = 0; y < a->h; ++y)
            rows += std::memcmp(static_cast<const char*>(a->pixels) + y * a->pitch,
                                static_cast<const char*>(b->pixels) + y * b->pitch, size_t(a->w) * 4) != 0;
        return rows;
    }
    std::unique_ptr<RenderBackend> whole_;
};

TEST_F(DamageTest, EveryFrameHasThePixelsOfAWholeDraw) {
    // One output pixel per texel: a copy that clips can cut.
    const Vector3 unscaled{100.0f / kPixelsPerUnit, 100.0f / kPixelsPerUnit, 1};
    SpriteRenderer* back = Place("Back", Pattern(540, 900, 255), {0, 0});
    back->gameObject()->transform()->SetLocalScale(unscaled);
    // Scaled: a region cutting it must sample it as a whole draw does.
    SpriteRenderer* scaled = Place("Scaled", Pattern(90, 80, 150), {-0.5f, 1.2f});
    scaled->gameObject()->transform()->SetLocalScale({1.7f, 1.3f, 1});
    SpriteRenderer* small = Place("Small", Pattern(40, 30, 120), {-1.5f, 3});
    SpriteRenderer* turning = Place("Turning", Pattern(60, 60, 200), {1.5f, -3});
    SpriteRenderer* flipping = Place("Flipping", Pattern(50, 70, 180), {-1.8f, -3.5f});
    SpriteRenderer* front = Place("Front", Pattern(64, 64, 255), {1.2f, 2.5f});
    front->gameObject()->transform()->SetLocalScale(unscaled);
    Canvas* canvas = MakeCanvas(1);
    Image* panel = MakeImage(canvas, "Panel", {0, -700}, {600, 200}, Color(0.2f, 0.6f, 0.9f, 0.7f));
    Image* icon = MakeImage(panel, "Icon", {-150, 0}, {120, 120}, Color::white(), Pattern(30, 30, 90));
    GameObject* added = nullptr;

    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"first frame", [] {}},
        {"a small sprite moves",
         [&] {
             small->transform()->SetPosition({-1.4f, 3.03f, 0});
         }},
        {"the panel's tint", [&] { panel->color = Color(0.9f, 0.3f, 0.2f, 0.5f); }},
        {"a small sprite moves over the scaled one",
         [&] {
             small->transform()->SetPosition({-0.6f, 1.5f, 0});
         }},
        {"a turn", [&] { turning->transform()->SetRotationZ(33); }},
        {"a flip", [&] { flipping->flipX = true; }},
        {"an unscaled sprite moves by a pixel",
         [&] {
             front->transform()->SetPosition({1.21f, 2.5f, 0});
         }},
        {"a sprite goes", [&] { small->gameObject()->SetActive(false); }},
        {"a sprite comes",
         [&] {
             added = Place("Added", Pattern(20, 20, 60), {0.3f, 0.2f})->gameObject();
         }},
        {"pixels edited", [&] { icon->sprite->texture()->EditPixels()[3] = 0; }},
        {"an order change", [&] { front->sortingOrder = -1; }},
        {"the icon moves in its panel",
         [&] {
             icon->rectTransform()->SetAnchoredPosition({140, 10});
         }},
        {"nothing", [] {}},
        {"the background moves across the screen",
         [&] {
             back->transform()->SetPosition({0.5f, -0.4f, 0});
         }},
        {"the added sprite goes", [&] { added->SetActive(false); }},
        {"a turn and a tint far apart",
         [&] {
             turning->transform()->SetRotationZ(71);
             icon->color = Color(0.4f, 1, 0.4f, 0.8f);
         }},
        {"three sprites apart move over the background",
         [&] {
             front->transform()->SetPosition({1.3f, 2.45f, 0});
             flipping->transform()->SetPosition({-1.75f, -3.45f, 0});
             scaled->transform()->SetPosition({-0.45f, 1.25f, 0});
         }},
    };
    size_t mostRects = 0;
    for (const auto& [name, step] : steps) {
        step();
        EXPECT_EQ(DrawBoth(), 0) << name;
        mostRects = std::max(mostRects, backend_->lastDamage().size());
    }
    EXPECT_GE(mostRects, 2u);
    // The run exercised drawing in part, not only whole frames.
    EXPECT_GE(backend_->partDraws(), 10);
    EXPECT_GE(backend_->wholeDraws(), 2);
}

// Frames whose changes all lie above a settled stack of layers are drawn from the backdrop of those
// layers, with the pixels of drawing every call; a change under the top of the stack (a tint, a move, a
// layer gone) is drawn right at once, and the backdrop is taken again once the frames settle.
TEST_F(DamageTest, FramesChangedAboveSettledLayersAreDrawnFromTheBackdrop) {
    std::vector<SpriteRenderer*> layers;
    for (int i = 0; i < 12; ++i) {
        SpriteRenderer* layer = Place("Layer", Pattern(60 + i, 50 + 2 * i, uint8_t(90 + 10 * i)),
                                      {-2.0f + 0.37f * i, -3.0f + 0.55f * i, 0});
        layer->transform()->SetLocalScale({1.3f + 0.05f * i, 1.2f, 1});
        layer->sortingOrder = i;
        layers.push_back(layer);
    }
    SpriteRenderer* top = Place("Top", Pattern(30, 30, 160), {0, 0});
    top->sortingOrder = 100;
    const auto moveTop = [&](int frame) { top->transform()->SetPosition({-1.0f + 0.13f * frame, 0.2f, 0}); };
    int frame = 0;
    const auto run = [&](int frames, const char* what) {
        for (int i = 0; i < frames; ++i) {
            moveTop(++frame);
            EXPECT_EQ(DrawBoth(), 0) << what << ", frame " << frame;
        }
    };
    run(4, "settling");
    const uint64_t settled = backend_->backdropDraws();
    EXPECT_GE(settled, 2u);
    // Changes under the top: each frame right, and from the backdrop again once settled, unless fewer than
    // Backdrop::kLeastCalls layers stay under the change.
    struct Change {
        const char* name;
        std::function<void()> apply;
        bool backdrop;
    };
    const Change changes[] = {
        {"the lowest layer tinted", [&] { layers[0]->color = Color(0.5f, 0.8f, 1, 0.7f); }, true},
        {"a middle layer moved",
         [&] {
             layers[9]->transform()->SetPosition({0.3f, 0.4f, 0});
         },
         true},
        {"a layer gone", [&] { layers[3]->gameObject()->SetActive(false); }, true},
        {"the top under all but five layers", [&] { top->sortingOrder = 4; }, false},
    };
    for (const Change& change : changes) {
        change.apply();
        const uint64_t before = backend_->backdropDraws();
        run(4, change.name);
        if (change.backdrop) {
            EXPECT_GE(backend_->backdropDraws(), before + 2) << change.name;
        } else {
            EXPECT_EQ(backend_->backdropDraws(), before) << change.name;
        }
    }
}
}  // namespace
