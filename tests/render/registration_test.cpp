// Scene files reach the render components through the registry: every setting the game's scenes give
// must be a registered field, and the particle operations callable by name.
#include <gtest/gtest.h>

#include "core/reflection.h"

namespace {
TEST(RenderRegistrationTest, ComponentsExposeTheirSceneSettings) {
    const std::vector<std::pair<const char*, std::vector<const char*>>> table = {
        {"SpriteRenderer", {"sprite", "color", "flipX", "flipY", "sortingLayerName", "sortingOrder"}},
        {"Animator", {"controller"}},
        {"SpriteEffect", {"kind", "intensity"}},
        {"Camera", {"orthographicSize", "backgroundColor", "mainCamera"}},
        {"ParticleSystem",
         {"playOnAwake", "loop", "duration", "startLifetime", "startSpeed", "startSize", "startColor",
          "emissionRate", "burstCount", "look", "shapeSpriteRenderer", "sortingLayerName", "sortingOrder"}},
    };
    for (const auto& [typeName, fields] : table) {
        const TypeInfo* type = Registry::Instance().Find(typeName);
        ASSERT_NE(type, nullptr) << typeName;
        for (const char* field : fields)
            EXPECT_NE(type->FindField(field), nullptr) << typeName << "." << field;
    }
    const TypeInfo* particles = Registry::Instance().Find("ParticleSystem");
    for (const char* method : {"Play", "Stop", "Clear"}) {
        ASSERT_NE(particles->FindMethod(method), nullptr) << method;
        EXPECT_TRUE(particles->FindMethod(method)->callable()) << method;
    }
}
}  // namespace
