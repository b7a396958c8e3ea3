#include "render/particle_simulation.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/engine.h"
#include "core/game_object.h"
#include "core/log.h"
#include "core/random.h"
#include "core/transform.h"
#include "render/particle_system.h"
#include "render/sprite_renderer.h"
#include "resources/resources.h"

namespace {
constexpr float kFrame = 1.0f / 60;

class ParticleSimulationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Instance().Reset();
        Random::InitState(1);
        Debug::TakeLines();
        Debug::SetEcho(false);
    }
    void TearDown() override {
        Engine::Instance().Reset();
        Resources::SetRoots({});
        Debug::SetEcho(true);
    }
    // A system that waits for Play: one cycle of `duration` seconds, nothing emitted unless set.
    static ParticleSystem* Make(const std::string& look, float lifetime, float duration = 1.0f) {
        GameObject* go = GameObject::Create("Effect");
        go->SetActive(false);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
        go->SetActive(true);
        ps->look = look;
        ps->startLifetime = lifetime;
        ps->duration = duration;
        ps->emissionRate = 0;
        return ps;
    }
    // A looping system playing a steady flow of `rate` particles per second.
    static ParticleSystem* PlayFlow(const std::string& look, float lifetime, float rate) {
        ParticleSystem* ps = Make(look, lifetime);
        ps->loop = true;
        ps->emissionRate = rate;
        ps->Play();
        return ps;
    }
    static void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) Engine::Instance().Frame(dt);
    }
    static int Count(const ParticleSystem* ps) { return static_cast<int>(ps->liveParticles().size()); }
};

TEST_F(ParticleSimulationTest, BurstEmitsBurstCountThatDieWithinTheirLifetime) {
    for (const char* look : {"sparkle", "gem", "star"}) {
        SCOPED_TRACE(look);
        ParticleSystem* ps = Make(look, 0.5f, 0.2f);
        ps->burstCount = 25;
        ps->Play();
        EXPECT_EQ(Count(ps), 0);  // emitted by the next update
        Frames(1);
        EXPECT_EQ(Count(ps), 25);
        int previous = Count(ps);
        for (int i = 0; i < 28; ++i) {  // up to 0.48 s: no second burst, only deaths
            Frames(1);
            EXPECT_LE(Count(ps), previous);
            previous = Count(ps);
        }
        Frames(2);  // 0.52 s
        EXPECT_EQ(Count(ps), 0);
        Destroy(ps->gameObject());
    }
}

TEST_F(ParticleSimulationTest, LoopingBurstsAtEveryCycle) {
    ParticleSystem* ps = Make("sparkle", 0.2f, 0.5f);
    ps->loop = true;
    ps->burstCount = 10;
    ps->Play();
    Frames(1);
    EXPECT_EQ(Count(ps), 10);
    Frames(15);  // 0.27 s: the first burst is gone
    EXPECT_EQ(Count(ps), 0);
    Frames(15);  // 0.52 s: the second cycle's burst is out
    EXPECT_EQ(Count(ps), 10);
}

TEST_F(ParticleSimulationTest, SteadyEmissionFollowsTheRateAtAnyFrameRate) {
    struct Case {
        float dt;
        int frames;
    } cases[] = {{1.0f / 60, 120}, {1.0f / 24, 48}, {0.25f, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dt);
        ParticleSystem* ps = Make("sparkle", 20.0f, 3.0f);  // long lives: none dies within the test
        ps->emissionRate = 100;
        ps->Play();
        Frames(c.frames, c.dt);  // 2 s
        EXPECT_NEAR(Count(ps), 200, 2);
        Frames(c.frames, c.dt);  // 4 s: emission ended at 3 s
        EXPECT_NEAR(Count(ps), 300, 2);
        Destroy(ps->gameObject());
        Frames(1);
    }
}

TEST_F(ParticleSimulationTest, ParticlesOfOneFrameStartAgedByWhenTheyWereDue) {
    // One long frame: the first particle is already 0.35 s into its life, so the same system played
    // at two frame rates shows the same particles at the same time.
    std::vector<Particle> shown[2];
    const float dts[2] = {0.45f, 0.05f};
    const int frames[2] = {1, 9};
    for (int run = 0; run < 2; ++run) {
        Random::InitState(3);
        ParticleSystem* ps = Make("star", 5.0f);
        ps->emissionRate = 10;
        ps->startSpeed = 2;
        ps->Play();
        Frames(frames[run], dts[run]);  // 0.45 s
        shown[run] = ps->liveParticles();
        Destroy(ps->gameObject());
        Frames(1);
    }
    ASSERT_EQ(shown[0].size(), 4u);
    ASSERT_EQ(shown[1].size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(shown[0][i].position.x, shown[1][i].position.x, 1e-3f);
        EXPECT_NEAR(shown[0][i].position.y, shown[1][i].position.y, 1e-3f);
        EXPECT_NEAR(shown[0][i].rotation, shown[1][i].rotation, 1e-2f);
        EXPECT_NEAR(shown[0][i].color.a, shown[1][i].color.a, 1e-4f);
    }
}

// A 20 × 10 pixel sprite, 2 × 1 world units, opaque on its left half only.
std::shared_ptr<Texture> HalfOpaque() {
    std::vector<uint8_t> rgba(20 * 10 * 4, 0);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            uint8_t* p = &rgba[static_cast<size_t>((y * 20 + x) * 4)];
            p[0] = p[1] = p[2] = p[3] = 255;
        }
    return Texture::FromPixels("HalfOpaque", 20, 10, std::move(rgba));
}

TEST_F(ParticleSimulationTest, ShapeEmitsOnTheOpaquePixelsOfTheSpriteAsDrawn) {
    Sprite sprite("HalfOpaque", HalfOpaque(), Vector2{0.5f, 0.5f}, 10);
    GameObject* layer = GameObject::Create("Layer");
    layer->transform()->SetPosition({3, -2, 0});
    layer->transform()->SetLocalScale({2, 2, 1});
    auto* sr = layer->AddComponent<SpriteRenderer>();
    sr->sprite = &sprite;
    // Drawn, the sprite covers x 1..5 and y -3..-1; its opaque half is x 1..3, or 3..5 mirrored.
    for (bool flip : {false, true}) {
        SCOPED_TRACE(flip);
        sr->flipX = flip;
        ParticleSystem* ps = Make("star", 1.0f);
        ps->transform()->SetPosition({-10, 10, 0});
        ps->burstCount = 300;
        ps->startSpeed = 0;
        ps->shapeSpriteRenderer = sr;
        ps->Play();
        Frames(1);
        ASSERT_EQ(Count(ps), 300);
        float lowestX = 10, highestX = -10;
        for (const Particle& p : ps->liveParticles()) {
            EXPECT_GE(p.position.y, -3.0f);
            EXPECT_LE(p.position.y, -1.0f);
            if (flip) {
                EXPECT_GE(p.position.x, 3.0f);
                EXPECT_LE(p.position.x, 5.0f);
            } else {
                EXPECT_GE(p.position.x, 1.0f);
                EXPECT_LE(p.position.x, 3.0f);
            }
            lowestX = std::min(lowestX, p.position.x);
            highestX = std::max(highestX, p.position.x);
        }
        EXPECT_GT(highestX - lowestX, 1.5f);  // spread over the whole opaque half
        Destroy(ps->gameObject());
        Frames(1);
    }

    // Without its renderer the system emits from its own node.
    ParticleSystem* ps = Make("star", 1.0f);
    ps->transform()->SetPosition({-10, 10, 0});
    ps->burstCount = 3;
    ps->startSpeed = 0;
    ps->shapeSpriteRenderer = sr;
    Destroy(layer);
    Frames(1);
    ps->Play();
    Frames(1);
    ASSERT_EQ(Count(ps), 3);
    for (const Particle& p : ps->liveParticles()) EXPECT_EQ(p.position, (Vector3{-10, 10, 0}));
}

// Polls until a worker has made the texture's shape (at most `limit`), without asking for it.
bool WaitForShape(const Texture& texture, std::chrono::milliseconds limit = std::chrono::seconds(30)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!texture.opaqueMaskReady() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return texture.opaqueMaskReady();
}

TEST_F(ParticleSimulationTest, AShapesNewPictureHasItsMaskMadeAheadAndIsNeverDecoded) {
    Resources::SetRoots({BD_GENERATED_ART});
    Sprite* venue = Resources::LoadSprite("BG/Haveli");
    Sprite* dress = Resources::LoadSprite("ZarnikaPNGs/Dressup/BridalDress/Lehenga_4");
    ASSERT_TRUE(venue && dress);
    ASSERT_TRUE(venue->texture()->opaque());  // the venues are stored without alpha
    GameObject* layer = GameObject::Create("Layer");
    auto* sr = layer->AddComponent<SpriteRenderer>();
    sr->sprite = venue;
    ParticleSystem* ps = PlayFlow("star", 5.0f, 6);
    ps->shapeSpriteRenderer = sr;
    Frames(30);
    EXPECT_GT(Count(ps), 0);
    EXPECT_FALSE(venue->texture()->decoded());
    EXPECT_FALSE(venue->texture()->opaqueMaskReady());

    // A new picture has its mask made on a worker from the next frame on, before the next particle
    // is due; its pixels are never decoded for it.
    sr->sprite = dress;
    const int before = Count(ps);
    Frames(1);
    EXPECT_EQ(Count(ps), before);
    EXPECT_TRUE(WaitForShape(*dress->texture()));
    Frames(30);
    EXPECT_GT(Count(ps), before);
    EXPECT_FALSE(dress->texture()->decoded());
}

TEST_F(ParticleSimulationTest, TheShapeOfAPictureIsGivenBackWhenTheBurstNoLongerReadsIt) {
    Resources::SetRoots({BD_GENERATED_ART});
    Texture* first = Resources::LoadSprite("ZarnikaPNGs/Dressup/BridalDress/Lehenga_4")->texture();
    Texture* second = Resources::LoadSprite("ZarnikaPNGs/Dressup/BridalDress/Lehenga_5")->texture();
    GameObject* layer = GameObject::Create("Layer");
    auto* sr = layer->AddComponent<SpriteRenderer>();
    sr->sprite = Resources::LoadSprite("ZarnikaPNGs/Dressup/BridalDress/Lehenga_4");
    ParticleSystem* ps = Make("sparkle", 0.5f, 0.5f);
    ps->emissionRate = 30;
    ps->shapeSpriteRenderer = sr;
    ps->Play();
    Frames(5);  // the first particles waited for the shape, which was not asked for ahead
    EXPECT_TRUE(first->opaqueMaskReady());

    // Another picture on the shape: the first one's mask goes, the new one's is made.
    sr->sprite = Resources::LoadSprite("ZarnikaPNGs/Dressup/BridalDress/Lehenga_5");
    Frames(1);
    EXPECT_FALSE(first->opaqueMaskReady());
    EXPECT_TRUE(WaitForShape(*second));

    // Over: nothing is kept, and nothing is asked for again while no particle can come.
    Frames(90);
    ASSERT_FALSE(ps->isPlaying());
    ASSERT_EQ(Count(ps), 0);
    EXPECT_FALSE(second->opaqueMaskReady());
    Frames(5);
    EXPECT_FALSE(WaitForShape(*second, std::chrono::milliseconds(500)));
    EXPECT_FALSE(first->decoded());
    EXPECT_FALSE(second->decoded());

    // A burst switched off in the middle gives its shape back too.
    ps->Play();
    Frames(2);
    ASSERT_TRUE(second->opaqueMaskReady());
    ps->gameObject()->SetActive(false);
    EXPECT_FALSE(second->opaqueMaskReady());
}

TEST_F(ParticleSimulationTest, StopLetsTheLiveOnesFinishAndClearRemovesThem) {
    ParticleSystem* ps = PlayFlow("gem", 1.0f, 60);
    Frames(60);
    ASSERT_GT(Count(ps), 30);
    ps->Stop();
    int previous = Count(ps);
    for (int i = 0; i < 36; ++i) {
        Frames(1);
        EXPECT_LE(Count(ps), previous);  // nothing new
        previous = Count(ps);
    }
    EXPECT_GT(Count(ps), 0);  // 0.6 s on: the last ones out live on
    Frames(26);               // past the lifetime
    EXPECT_EQ(Count(ps), 0);

    ps->Play();
    Frames(30);
    ps->Clear();
    EXPECT_EQ(Count(ps), 0);
    Frames(30);  // still playing: emission goes on
    EXPECT_GT(Count(ps), 20);
}

TEST_F(ParticleSimulationTest, TheSameSeedGivesTheSameParticles) {
    auto run = [&](uint32_t seed) {
        Random::InitState(seed);
        ParticleSystem* ps = Make("sparkle", 1.0f);
        ps->burstCount = 20;
        ps->emissionRate = 30;
        ps->Play();
        Frames(20);
        std::vector<Particle> out = ps->liveParticles();
        Destroy(ps->gameObject());
        Frames(1);
        return out;
    };
    const auto same = [](const std::vector<Particle>& a, const std::vector<Particle>& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!(a[i].position == b[i].position && a[i].size == b[i].size && a[i].color == b[i].color &&
                  a[i].rotation == b[i].rotation))
                return false;
        return true;
    };
    const std::vector<Particle> first = run(42);
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(same(first, run(42)));
    EXPECT_FALSE(same(first, run(43)));
}

TEST_F(ParticleSimulationTest, ThePoolNeverGrowsPastItsCapacity) {
    ParticleSystem* ps = PlayFlow("sparkle", 5.0f, 10000);
    ps->burstCount = 800;
    Frames(1);
    ASSERT_EQ(Count(ps), ParticleSimulation::kCapacity);
    const Particle* storage = ps->liveParticles().data();
    Frames(30);
    Frames(1, 30.0f);  // a long stall: a whole pool of particles came due in it
    EXPECT_EQ(Count(ps), ParticleSimulation::kCapacity);
    EXPECT_EQ(ps->liveParticles().data(), storage);
    EXPECT_EQ(ps->liveParticles().capacity(), static_cast<size_t>(ParticleSimulation::kCapacity));

    const std::vector<std::string> log = Debug::TakeLines();
    ASSERT_EQ(log.size(), 1u);  // said once
    EXPECT_NE(log[0].find("more than 500 particles"), std::string::npos) << log[0];
}

TEST_F(ParticleSimulationTest, AnInactiveSystemSimulatesNothing) {
    ParticleSystem* ps = PlayFlow("sparkle", 2.0f, 50);
    Frames(10);
    ASSERT_GT(Count(ps), 0);
    ps->gameObject()->SetActive(false);
    EXPECT_EQ(Count(ps), 0);
    ps->Play();
    Frames(10);
    EXPECT_EQ(Count(ps), 0);

    // Under an inactive parent, playOnAwake does not start it either; a disabled component is the same.
    GameObject* parent = GameObject::Create("Parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("Child", parent->transform());
    auto* hidden = child->AddComponent<ParticleSystem>();
    hidden->burstCount = 5;
    Frames(10);
    EXPECT_EQ(Count(hidden), 0);
    parent->SetActive(true);
    Frames(1);
    EXPECT_EQ(Count(hidden), 5);
    hidden->SetEnabled(false);
    EXPECT_EQ(Count(hidden), 0);
    hidden->Play();
    Frames(5);
    EXPECT_EQ(Count(hidden), 0);
}

TEST_F(ParticleSimulationTest, ParticlesStayInTheWorldWhereTheyWereEmitted) {
    ParticleSystem* ps = Make("star", 2.0f);
    ps->burstCount = 1;
    ps->startSpeed = 0;
    ps->Play();
    Frames(1);
    ps->transform()->SetPosition({5, 0, 0});
    Frames(5);
    ASSERT_EQ(Count(ps), 1);
    EXPECT_EQ(ps->liveParticles()[0].position, (Vector3{0, 0, 0}));
}

TEST_F(ParticleSimulationTest, LooksShapeMotionSizeAndColour) {
    // Gems leave upwards in a cone that turns with the emitter.
    for (float turn : {0.0f, 180.0f}) {
        SCOPED_TRACE(turn);
        ParticleSystem* ps = Make("gem", 2.0f);
        ps->transform()->SetLocalRotationZ(turn);
        ps->burstCount = 50;
        ps->startSpeed = 4;
        ps->Play();
        Frames(6);
        for (const Particle& p : ps->liveParticles()) {
            const float up = turn == 0 ? p.position.y : -p.position.y;
            EXPECT_GT(up, std::abs(p.position.x));  // within 45° of the axis
        }
        Destroy(ps->gameObject());
        Frames(1);
    }

    // Every look: tinted by startColor, shrinking and fading before the particles go.
    for (const char* look : {"sparkle", "gem", "star"}) {
        SCOPED_TRACE(look);
        ParticleSystem* ps = Make(look, 1.0f);
        ps->burstCount = 40;
        ps->startSize = 0.5f;
        ps->startColor = {1, 0, 1, 0.8f};
        ps->Play();
        for (int i = 0; i < 55; ++i) {
            Frames(1);
            for (const Particle& p : ps->liveParticles()) {
                EXPECT_LE(p.size, 0.5f);
                EXPECT_EQ(p.color.g, 0);
                EXPECT_LE(p.color.a, 0.8f);
            }
        }
        // 0.92 s: past 90 % of every life still going.
        for (const Particle& p : ps->liveParticles()) {
            EXPECT_LE(p.size, 0.5f * 0.6f);
            EXPECT_LE(p.color.a, 0.8f * 0.5f);
        }
        Destroy(ps->gameObject());
        Frames(1);
    }

    // Stars spin.
    ParticleSystem* ps = Make("star", 2.0f);
    ps->burstCount = 10;
    ps->Play();
    Frames(1);
    const std::vector<Particle> before = ps->liveParticles();
    Frames(10);
    ASSERT_EQ(Count(ps), 10);
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_GE(std::abs(ps->liveParticles()[i].rotation - before[i].rotation), 14.0f);
}

TEST_F(ParticleSimulationTest, EachLookDrawsItsSpriteFromTheArtPack) {
    Resources::SetRoots({BD_GENERATED_ART});
    ParticleSystem* ps = Make("sparkle", 1.0f);
    const std::pair<const char*, const char*> looks[] = {
        {"sparkle", "UI/Particles/Sparkle"}, {"gem", "UI/Icons/Gem"}, {"star", "UI/Icons/Star"}};
    for (const auto& [look, path] : looks) {
        ps->look = look;
        Sprite* sprite = ps->particleSprite();
        ASSERT_NE(sprite, nullptr) << look;
        EXPECT_EQ(sprite->path(), path);
    }

    // An unknown look is logged once and shows as sparkles.
    ps->look = "confetti";
    ps->burstCount = 3;
    ps->Play();
    Frames(3);
    EXPECT_EQ(Count(ps), 3);
    ASSERT_NE(ps->particleSprite(), nullptr);
    EXPECT_EQ(ps->particleSprite()->path(), "UI/Particles/Sparkle");
    const std::vector<std::string> log = Debug::TakeLines();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("unknown look 'confetti'"), std::string::npos) << log[0];

    Resources::SetRoots({});
    EXPECT_EQ(ps->particleSprite(), nullptr);  // the art is missing
}

}  // namespace
