// Drawing into a window (SDL's dummy video driver, whose window surface is kept memory): the window
// shows what an offscreen image of its size shows, frames drawn in part included, and after a resize
// it draws the whole frame at the new size.
#include <SDL.h>
#include <stdlib.h>

#include <cstring>

#include "draw_fixture.h"

namespace {
class WindowBackendTest : public DrawTest {
  protected:
    void SetUp() override {
        DrawTest::SetUp();
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window_ = SDL_CreateWindow("test", 0, 0, 540, 960, SDL_WINDOW_RESIZABLE);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        std::string error;
        windowed_ = RenderBackend::ForWindow(window_, error);
        ASSERT_TRUE(windowed_) << error;
        EXPECT_EQ(windowed_->surface(), nullptr);
        EXPECT_FALSE(windowed_->vsync());
    }
    void TearDown() override {
        windowed_.reset();
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        DrawTest::TearDown();
    }
    // Runs a frame, draws it changed-only into the window and whole offscreen at the window's size;
    // the rows of the window's surface that differ.
    int DrawBoth() {
        Engine::Instance().Frame(1.0f / 60);
        FrameDrawer::Build(list_, windowed_->view());
        windowed_->DrawChanged(list_);
        windowed_->Present();
        std::string error;
        if (!backend_ || backend_->view().outputWidth() != windowed_->view().outputWidth() ||
            backend_->view().outputHeight() != windowed_->view().outputHeight())
            backend_ = RenderBackend::Offscreen(windowed_->view().outputWidth(),
                                                windowed_->view().outputHeight(), error);
        FrameDrawer::Draw(*backend_, list_);
        const SDL_Surface* a = backend_->surface();
        const SDL_Surface* b = SDL_GetWindowSurface(window_);
        if (!b || a->w != b->w || a->h != b->h) return -1;
        int rows = 0;
        for (int y = 0; y < a->h; ++y)
            rows += std::memcmp(static_cast<const char*>(a->pixels) + y * a->pitch,
                                static_cast<const char*>(b->pixels) + y * b->pitch, size_t(a->w) * 4) != 0;
        return rows;
    }
    SDL_Window* window_ = nullptr;
    std::unique_ptr<RenderBackend> windowed_;
};

TEST_F(WindowBackendTest, TheWindowShowsTheFrameDrawnInPartAndWholeAfterAResize) {
    camera_->backgroundColor = {0, 0, 1, 1};
    SpriteRenderer* moving = Place("Moving", Halves(kRed, kGreen), {0, 0});
    Place("Still", Solid(kGreen), {-1.5f, 3});
    EXPECT_EQ(DrawBoth(), 0);
    EXPECT_EQ(windowed_->wholeDraws(), 1);
    moving->transform()->SetPosition({0.3f, -0.2f, 0});
    EXPECT_EQ(DrawBoth(), 0);
    EXPECT_EQ(windowed_->partDraws(), 1);
    EXPECT_FALSE(windowed_->lastDamage().empty());

    SDL_SetWindowSize(window_, 700, 900);  // letterboxed: bars left and right
    EXPECT_EQ(windowed_->view().outputWidth(), 700);
    EXPECT_EQ(DrawBoth(), 0);
    EXPECT_EQ(windowed_->wholeDraws(), 2);
    moving->transform()->SetPosition({0.5f, -0.2f, 0});
    EXPECT_EQ(DrawBoth(), 0);
    EXPECT_EQ(windowed_->partDraws(), 2);
    // A window shown again draws all of it.
    windowed_->DrawWholeNext();
    EXPECT_EQ(DrawBoth(), 0);
    EXPECT_EQ(windowed_->wholeDraws(), 3);
}
}  // namespace
