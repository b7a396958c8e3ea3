#include "render/particle_system.h"

#include <gtest/gtest.h>

#include "core/engine.h"
#include "core/game_object.h"

namespace {
class ParticleSystemTest : public ::testing::Test {
  protected:
    void SetUp() override { Engine::Instance().Reset(); }
    void TearDown() override { Engine::Instance().Reset(); }
    // A burst that does not start by itself: 1 s of emission, particles living 0.5 s.
    static ParticleSystem* MakeBurst(bool loop) {
        GameObject* go = GameObject::Create("Burst");
        go->SetActive(false);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
        ps->loop = loop;
        ps->duration = 1.0f;
        ps->startLifetime = 0.5f;
        go->SetActive(true);
        return ps;
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Instance().Frame(1.0f / 60);
    }
};

TEST_F(ParticleSystemTest, WithoutLoopStopsAfterDurationAndLifetime) {
    ParticleSystem* ps = MakeBurst(false);
    Frames(1);
    EXPECT_FALSE(ps->isPlaying());
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_TRUE(ps->isEmitting());
    Frames(58);  // 0.97 s
    EXPECT_TRUE(ps->isEmitting());
    EXPECT_NEAR(ps->time(), 58 / 60.0f, 1e-4f);
    Frames(4);  // 1.03 s: emission over, the last particles still out
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_TRUE(ps->IsAlive());
    Frames(26);  // 1.47 s
    EXPECT_TRUE(ps->isPlaying());
    Frames(4);  // 1.53 s
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->IsAlive());

    // A finished system plays again from the start.
    ps->Play();
    EXPECT_TRUE(ps->isEmitting());
    EXPECT_NEAR(ps->time(), 0, 1e-6f);
}

TEST_F(ParticleSystemTest, LoopingKeepsPlayingUntilStopped) {
    ParticleSystem* ps = MakeBurst(true);
    ps->Play();
    Frames(200);  // 3.33 s: its fourth cycle
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_TRUE(ps->isEmitting());
    EXPECT_NEAR(ps->time(), 200 / 60.0f - 3, 1e-3f);

    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->IsAlive());  // what is out lives its lifetime
    Frames(32);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, PlayWhilePlayingDoesNotRestart) {
    ParticleSystem* ps = MakeBurst(false);
    ps->Play();
    Frames(30);
    ps->Play();
    EXPECT_NEAR(ps->time(), 0.5f, 1e-3f);
    Frames(62);  // 1.53 s after the first Play
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, ClearRemovesWhatIsOut) {
    ParticleSystem* ps = MakeBurst(false);
    ps->Play();
    Frames(10);
    ps->Clear();  // still emitting: the play goes on
    EXPECT_TRUE(ps->isEmitting());
    Frames(55);  // past the emission, particles out
    ps->Clear();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->IsAlive());

    ps->Play();
    ps->Stop();
    EXPECT_TRUE(ps->IsAlive());
    ps->Clear();
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, ActivationPlaysOnAwakeAndDeactivationEnds) {
    ParticleSystem* ps = MakeBurst(true);
    ps->playOnAwake = true;
    GameObject* go = ps->gameObject();
    go->SetActive(false);
    EXPECT_FALSE(ps->IsAlive());
    ps->Play();  // an inactive system does not play
    EXPECT_FALSE(ps->isPlaying());
    go->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());

    ps->playOnAwake = false;
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_FALSE(ps->isPlaying());
}

}  // namespace
