#pragma once
// A fresh engine, event system, pointer and 1080 × 1920 screen for each UI test, and small builders.
#include <gtest/gtest.h>

#include "core/engine.h"
#include "core/game_object.h"
#include "render/screen.h"
#include "ui/canvas.h"
#include "ui/event_system.h"
#include "ui/image.h"
#include "ui/input.h"
#include "ui/rect_transform.h"

class UiTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetAll(); }
    void TearDown() override { ResetAll(); }

    static void ResetAll() {
        Engine::Instance().Reset();
        EventSystem::current()->Reset();
        Input::Reset();
        Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    }

    static Canvas* MakeCanvas(const char* name = "Canvas", int sortingOrder = 0) {
        Canvas* c = GameObject::Create(name)->AddComponent<Canvas>();
        c->sortingOrder = sortingOrder;
        return c;
    }

    // A node under `parent` with a RectTransform anchored at the parent's centre.
    static RectTransform* MakeRect(Component* parent, const char* name, Vector2 anchoredPosition = {},
                                   Vector2 size = {100, 100}) {
        GameObject* go = GameObject::Create(name, parent->transform());
        RectTransform* rt = go->AddComponent<RectTransform>();
        rt->sizeDelta = size;
        rt->SetAnchoredPosition(anchoredPosition);
        return rt;
    }

    // The same with an Image, so that it takes hits.
    static Image* MakeImage(Component* parent, const char* name, Vector2 anchoredPosition = {},
                            Vector2 size = {100, 100}) {
        return MakeRect(parent, name, anchoredPosition, size)->gameObject()->AddComponent<Image>();
    }

    static void Frame() { Engine::Instance().Frame(1.0f / 60); }

    // A press and a release at a screen point, delivered in one frame.
    static void TapAt(Vector2 screen) {
        Input::FeedPointer(PointerAction::Down, screen);
        Input::FeedPointer(PointerAction::Up, screen);
        Frame();
    }
};

inline void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}
inline void ExpectNear(Vector3 actual, Vector2 expected, float tolerance = 1e-3f) {
    ExpectNear(Vector2{actual.x, actual.y}, expected, tolerance);
}
inline void ExpectNear3(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    ExpectNear(Vector2{actual.x, actual.y}, Vector2{expected.x, expected.y}, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
