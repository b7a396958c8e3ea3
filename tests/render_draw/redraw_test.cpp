// The window's redraw-only-when-changed rule: what raises the "something changed" signal, and that the
// draw list's fingerprint sees changes written straight into fields.
#include "core/redraw.h"

#include <functional>

#include "core/routine.h"
#include "core/time.h"
#include "draw_fixture.h"
#include "render/particle_system.h"
#include "tween/tweener.h"
#include "ui/input.h"

namespace {
class Waiter : public Component {
  public:
    Routine WaitThenMove() {
        co_await WaitForSeconds(0.5f);
        transform()->SetPosition({1, 0, 0});
    }
};

class RedrawTest : public DrawTest {
  protected:
    void SetUp() override {
        DrawTest::SetUp();
        sprite = Place("Bride", Solid(kRed), {0, 0});
        image = MakeImage(MakeCanvas(), "Panel", {0, 0}, {200, 100}, Color::white());
        Frames(2);
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Instance().Frame(1.0f / 60);
    }
    uint64_t Fingerprint() {
        FrameDrawer::Build(list_, backend_->view());
        return list_.Fingerprint();
    }
    // Whether `frames` frames raised the signal.
    static bool Raises(int frames) {
        const uint64_t before = ::Redraw::requests();
        Frames(frames);
        return ::Redraw::requests() != before;
    }
    SpriteRenderer* sprite = nullptr;
    Image* image = nullptr;
};

TEST_F(RedrawTest, AStillSceneRaisesNothingAndKeepsItsFingerprint) {
    const uint64_t fingerprint = Fingerprint();
    EXPECT_FALSE(Raises(30));
    EXPECT_EQ(Fingerprint(), fingerprint);
}

TEST_F(RedrawTest, FieldsWrittenDirectlyChangeTheFingerprint) {
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"sprite colour",
         [&] {
             sprite->color = {1, 1, 1, 0.5f};
         }},
        {"node position",
         [&] {
             sprite->transform()->SetPosition({0.25f, 0, 0});
         }},
        {"another sprite", [&] { sprite->sprite = Solid(kGreen); }},
        {"mirrored", [&] { sprite->flipX = true; }},
        {"disabled", [&] { sprite->SetEnabled(false); }},
        {"image colour", [&] { image->color = Color(0, 0, 1, 1); }},
        {"texture pixels",
         [&] { image->sprite = Solid(kBlue), Frames(1), image->sprite->texture()->EditPixels()[0] = 9; }},
    };
    for (const auto& [what, change] : changes) {
        const uint64_t before = Fingerprint();
        change();
        Frames(1);
        EXPECT_NE(Fingerprint(), before) << what;
    }
}

TEST_F(RedrawTest, TweensRoutinesParticlesAndInputRaiseTheSignalWhileTheyChangeThings) {
    // A tween raises it from its first step after the delay until it ends.
    sprite->transform()->DOMoveX(2, 0.5f).SetDelay(0.5f);
    EXPECT_FALSE(Raises(28));
    EXPECT_TRUE(Raises(4));
    Frames(40);
    EXPECT_FALSE(Raises(10));

    // A routine raises it when it resumes, not while it waits.
    // (A new component or object changes the scene's trees: its first frame raises the signal.)
    Waiter* waiter = sprite->gameObject()->AddComponent<Waiter>();
    Frames(1);
    waiter->StartCoroutine(waiter->WaitThenMove());
    EXPECT_FALSE(Raises(25));
    EXPECT_TRUE(Raises(10));
    EXPECT_FALSE(Raises(10));

    // Particles, while the system plays and while particles live.
    GameObject* burst = GameObject::Create("Burst");
    burst->SetActive(false);
    ParticleSystem* ps = burst->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->duration = 0.2f;
    ps->startLifetime = 0.3f;
    burst->SetActive(true);
    Frames(1);
    EXPECT_FALSE(Raises(5));
    ps->Play();
    EXPECT_TRUE(Raises(1));
    Frames(40);
    EXPECT_FALSE(Raises(10));

    const uint64_t before = ::Redraw::requests();
    Input::FeedPointer(PointerAction::Move, {10, 10});
    EXPECT_NE(::Redraw::requests(), before);
}
}  // namespace
