// Scene files reach the render components through the registry: every setting the game's scenes give
// must be a registered field bound to its own member, and the particle operations callable by name.
#include <gtest/gtest.h>

#include <functional>

#include "core/json.h"
#include "core/reflection.h"
#include "render/animator.h"
#include "render/camera.h"
#include "render/particle_system.h"
#include "render/sprite_effect.h"
#include "render/sprite_renderer.h"

namespace {

// A setting and a change of the member it must be bound to (away from the default).
struct Setting {
    const char* field;
    std::function<void(Component&)> change;
};

template <class C>
Setting Set(const char* field, std::function<void(C&)> change) {
    return {field, [change](Component& c) { change(static_cast<C&>(c)); }};
}

TEST(RenderRegistrationTest, EverySceneSettingIsBoundToItsOwnMember) {
    using PS = ParticleSystem;
    using SR = SpriteRenderer;
    // The sprite and shape settings hold references; their binding is checked by the scene tests.
    const std::vector<std::pair<const char*, std::vector<Setting>>> table = {
        {"SpriteRenderer",
         {Set<SR>("color", [](SR& r) { r.color = Color(0.5f, 0.25f, 0.125f, 0.75f); }),
          Set<SR>("flipX", [](SR& r) { r.flipX = true; }), Set<SR>("flipY", [](SR& r) { r.flipY = true; }),
          Set<SR>("sortingLayerName", [](SR& r) { r.sortingLayerName = "Front"; }),
          Set<SR>("sortingOrder", [](SR& r) { r.sortingOrder = 7; })}},
        {"Animator", {Set<Animator>("controller", [](Animator& a) { a.controller = "Twinkle"; })}},
        {"SpriteEffect",
         {Set<SpriteEffect>("kind", [](SpriteEffect& e) { e.kind = "glow"; }),
          Set<SpriteEffect>("intensity", [](SpriteEffect& e) { e.intensity = 0.25f; })}},
        {"Camera",
         {Set<Camera>("orthographicSize", [](Camera& c) { c.orthographicSize = 8.0f; }),
          Set<Camera>("backgroundColor", [](Camera& c) { c.backgroundColor = Color(1, 0, 0, 1); }),
          Set<Camera>("mainCamera", [](Camera& c) { c.mainCamera = true; })}},
        {"ParticleSystem",
         {Set<PS>("playOnAwake", [](PS& p) { p.playOnAwake = false; }),
          Set<PS>("loop", [](PS& p) { p.loop = true; }),
          Set<PS>("duration", [](PS& p) { p.duration = 3.0f; }),
          Set<PS>("startLifetime", [](PS& p) { p.startLifetime = 4.0f; }),
          Set<PS>("startSpeed", [](PS& p) { p.startSpeed = 6.0f; }),
          Set<PS>("startSize", [](PS& p) { p.startSize = 0.5f; }),
          Set<PS>("startColor", [](PS& p) { p.startColor = Color(0, 1, 0, 1); }),
          Set<PS>("emissionRate", [](PS& p) { p.emissionRate = 12.0f; }),
          Set<PS>("burstCount", [](PS& p) { p.burstCount = 9; }),
          Set<PS>("look", [](PS& p) { p.look = "gem"; }),
          Set<PS>("sortingLayerName", [](PS& p) { p.sortingLayerName = "Front"; }),
          Set<PS>("sortingOrder", [](PS& p) { p.sortingOrder = 5; })}},
    };
    for (const auto& [typeName, settings] : table) {
        const TypeInfo* type = Registry::Instance().Find(typeName);
        ASSERT_NE(type, nullptr) << typeName;
        const std::unique_ptr<Component> plain = type->create();
        for (const Setting& changed : settings) {
            // Only the changed member's own setting writes differently from a component left as made.
            const std::unique_ptr<Component> component = type->create();
            changed.change(*component);
            for (const Setting& setting : settings) {
                const FieldInfo* field = type->FindField(setting.field);
                ASSERT_NE(field, nullptr) << typeName << "." << setting.field;
                EXPECT_EQ(field->write(component.get()) != field->write(plain.get()), &setting == &changed)
                    << typeName << "." << setting.field << " after a change of " << changed.field;
            }
        }
    }
    EXPECT_NE(Registry::Instance().Find("SpriteRenderer")->FindField("sprite"), nullptr);
    EXPECT_NE(Registry::Instance().Find("ParticleSystem")->FindField("shapeSpriteRenderer"), nullptr);

    const TypeInfo* particles = Registry::Instance().Find("ParticleSystem");
    for (const char* method : {"Play", "Stop", "Clear"}) {
        ASSERT_NE(particles->FindMethod(method), nullptr) << method;
        EXPECT_TRUE(particles->FindMethod(method)->callable()) << method;
    }
}

}  // namespace
