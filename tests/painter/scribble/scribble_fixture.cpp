/*
 * Builds and tears down the small world that the painter tests run in, and drives it one frame at
 * a time. SetUp and TearDown share one reset of the engine and global state, so nothing leaks
 * between tests. The pointer helpers feed an input event and then run a frame, so its effects can
 * be checked on return.
 */
#include "scribble_fixture.h"

#include "Script/Utility/GameManager.h"
#include "Scripts/DressUp_Scene.h"
#include "core/engine.h"
#include "core/log.h"
#include "render/camera.h"
#include "render/screen.h"
#include "resources/resources.h"
#include "ui/event_system.h"
#include "ui/image.h"
#include "ui/input.h"
#include "ui/rect_transform.h"

namespace {
void ResetAll() {
    Engine::Instance().Reset();
    EventSystem::current()->Reset();
    Input::Reset();
    Input::multiTouchEnabled = true;
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    GameManager::instance.reset();
    DressUp_Scene::instance = nullptr;
    // Drained last, so lines logged by the resets above are dropped too.
    Debug::TakeLines();
}
}  // namespace

void ScribbleTest::SetUp() {
    Debug::SetEcho(false);
    Resources::SetRoots({BD_ART_DIR});
    ResetAll();
    GameObject* eye = GameObject::Create("Main Camera");
    eye->transform()->SetPosition({0, 0, -10});
    camera = eye->AddComponent<Camera>();
    // Half the visible height: 2 units over 1920 pixels gives 960 pixels per unit.
    camera->orthographicSize = 1;
}

void ScribbleTest::TearDown() {
    ResetAll();
    // Echo returns only after the reset, which stays quiet.
    Debug::SetEcho(true);
}

void ScribbleTest::Frame() {
    // A fixed step makes durations countable: 0.4 s is 24 frames.
    Engine::Instance().Frame(1.0f / 60);
}

void ScribbleTest::Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
}

void ScribbleTest::Press(Vector2 screen) {
    Input::FeedPointer(PointerAction::Down, screen);
    Frame();
}

// Feeds no event, so a pressed pointer stays down where it was.
void ScribbleTest::Hold() {
    Frame();
}

void ScribbleTest::MoveTo(Vector2 screen) {
    Input::FeedPointer(PointerAction::Move, screen);
    Frame();
}

void ScribbleTest::Release() {
    Input::FeedPointer(PointerAction::Up);
    Frame();
}

Canvas* ScribbleTest::MakeCanvas() {
    return GameObject::Create("Canvas")->AddComponent<Canvas>();
}

RectTransform* ScribbleTest::MakeUi(GameObject* parent, const std::string& name, Vector2 anchoredPosition,
                                    Vector2 size, bool image) {
    GameObject* go = GameObject::Create(name, parent->transform());
    RectTransform* rt = go->AddComponent<RectTransform>();
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(anchoredPosition);
    if (image) go->AddComponent<Image>();
    return rt;
}

std::string ScribbleTest::SpriteOf(GameObject* node) {
    const Image* image = node->GetComponent<Image>();
    return image && image->sprite ? image->sprite->path() : "";
}

std::vector<std::string> ScribbleTest::Log() {
    return Debug::TakeLines();
}
