/*
 * Checks how an orthographic camera converts between screen pixels and world points, and which
 * camera Camera::main() picks as cameras are switched off, marked or destroyed. A camera is a
 * component of an engine object, while the pixel size comes from the static Screen, so a
 * conversion depends on both. Both outlive a single test: the fixture resets the engine around
 * each of its tests and puts the default screen size back afterwards.
 */
#include "render/camera.h"

#include <gtest/gtest.h>

#include "core/engine.h"
#include "core/game_object.h"
#include "render/screen.h"

namespace {
class CameraTest : public ::testing::Test {
  protected:
    void SetUp() override { Engine::Instance().Reset(); }
    void TearDown() override {
        Engine::Instance().Reset();
        Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    }
    // `size` is half the height of the view in world units: 5 about y = -2 shows y from -7 to 3.
    static Camera* MakeCamera(const char* name, Vector3 at, float size = 5) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        Camera* cam = go->AddComponent<Camera>();
        cam->orthographicSize = size;
        return cam;
    }
};

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(CameraTest, ScreenAndWorldPointsMapBothWays) {
    Camera* cam = MakeCamera("Main Camera", {1, -2, -10});
    // screen.z is the distance in front of the camera: 12 from z = -10 gives world z 2. Half the
    // view's width is size × aspect: at 800 × 600 that is 5 × 4 / 3 = 6.667, and pixel x 600 lies
    // halfway from the centre to the right edge, 3.333 from the camera.
    struct Case {
        int w, h;
        Vector3 screen, world;
    };
    // Bottom-left origin: (0, 0) is the lower-left corner of the view, (w, h) the upper-right.
    const Case cases[] = {
        {1080, 1920, {0, 0, 10}, {1 - 2.8125f, -7, 0}},
        {1080, 1920, {1080, 1920, 10}, {1 + 2.8125f, 3, 0}},
        {1080, 1920, {540, 960, 0}, {1, -2, -10}},
        {1080, 1920, {270, 1440, 10}, {1 - 1.40625f, 0.5f, 0}},
        {800, 600, {0, 600, 10}, {1 - 6.6666667f, 3, 0}},
        {800, 600, {800, 0, 10}, {1 + 6.6666667f, -7, 0}},
        {800, 600, {400, 300, 12}, {1, -2, 2}},
        {800, 600, {600, 150, 10}, {1 + 3.3333333f, -4.5f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.w << "x" << c.h << " screen " << c.screen.x << "," << c.screen.y);
        Screen::SetSize(c.w, c.h);
        EXPECT_FLOAT_EQ(cam->aspect(), static_cast<float>(c.w) / c.h);
        ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world);
        ExpectNear(cam->WorldToScreenPoint(c.world), c.screen);
    }
}

TEST_F(CameraTest, FollowsItsTransformAndSize) {
    Camera* cam = MakeCamera("Main Camera", {0, 0, -10}, 10);
    cam->transform()->SetPosition({-4, 6, -10});
    ExpectNear(cam->ScreenToWorldPoint({540, 1920, 10}), {-4, 16, 0});
    // The top edge is the camera's y plus its size, 6 + 10 = 16 before and 6 + 2 = 8 now, so a
    // value kept from creation would fail here.
    cam->orthographicSize = 2;
    ExpectNear(cam->WorldToScreenPoint({-4, 8, 0}), {540, 1920, 10});
}

TEST_F(CameraTest, MainIsTheMarkedOrFirstEnabledCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* off = MakeCamera("Off", {});
    off->SetEnabled(false);
    Camera* hidden = MakeCamera("Hidden", {});
    // A mark does not help a camera whose object is inactive.
    hidden->mainCamera = true;
    hidden->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);

    Camera* first = MakeCamera("First", {});
    Camera* second = MakeCamera("Second", {});
    EXPECT_EQ(Camera::main(), first);
    second->mainCamera = true;
    EXPECT_EQ(Camera::main(), second);
    second->SetEnabled(false);
    EXPECT_EQ(Camera::main(), first);

    // Hierarchy order, not the order they were made: a later camera under an earlier root comes first,
    // and of two marked cameras the earlier in the hierarchy wins.
    Camera* early = GameObject::Create("Early", off->transform())->AddComponent<Camera>();
    // Only the camera of "Off" is disabled, its object is still active, so a child's camera
    // counts.
    EXPECT_EQ(Camera::main(), early);
    second->SetEnabled(true);
    early->mainCamera = true;
    EXPECT_EQ(Camera::main(), early);
    Destroy(early->gameObject());
    // A frame runs before the check, so the test does not need Destroy to act at once.
    Engine::Instance().Frame(1.0f / 60);
    EXPECT_EQ(Camera::main(), second);
}

// The defaults are read before any SetSize here, so this relies on earlier tests having restored
// them.
TEST(ScreenTest, SizeDefaultsToPortraitAndStaysPositive) {
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    Screen::SetSize(0, -5);
    EXPECT_EQ(Screen::width(), 1);
    EXPECT_EQ(Screen::height(), 1);
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}
}  // namespace
