// A sprite field loads the picture it names; one that does not exist loads as nothing and the scene
// starts; a sprite value of the wrong type is still an error.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/reflection.h"
#include "resources/png_encode.h"
#include "resources/resources.h"
#include "scene_fixture.h"

namespace {

class Picture : public Component {
  public:
    Sprite* sprite = nullptr;
};

BD_REGISTER_COMPONENT(Picture) {
    r.Field("sprite", &Picture::sprite);
}

class SpriteFieldTest : public SceneFileTest {
  protected:
    void SetUp() override {
        SceneFileTest::SetUp();
        Resources::SetRoots({(dir / "Art").string()});
        // Of the heels Heel_0 and Heel_1, only Heel_1 has a picture.
        std::filesystem::create_directories(dir / "Art" / "Thumbs" / "Heels");
        const uint8_t pixels[2 * 2 * 4] = {};
        std::string why;
        ASSERT_TRUE(
            WritePngFile((dir / "Art" / "Thumbs" / "Heels" / "Heel_1.png").string(), pixels, 2, 2, 8, why))
            << why;
    }
};

TEST_F(SpriteFieldTest, ASpriteLoadsItsPictureAndAMissingOneIsNothingAndNotAnError) {
    Write("One.scene.json", R"({"scene": "One", "nodes": [
        {"repeat": {"n": 2, "as": "i"}, "name": "Heel_{i}",
         "components": [{"type": "Picture", "sprite": "Thumbs/Heels/Heel_{i}"}]}]})");
    Install({"One"});
    ASSERT_TRUE(Load("One")) << error;
    const Sprite* found = Get<Picture>("/Heel_1")->sprite;
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->path(), "Thumbs/Heels/Heel_1");
    EXPECT_EQ(found->rect().width, 2);
    EXPECT_EQ(Get<Picture>("/Heel_0")->sprite, nullptr);
}

TEST_F(SpriteFieldTest, ASpriteOfTheWrongTypeIsAnError) {
    Write("One.scene.json",
          R"({"scene": "One", "nodes": [{"components": [{"type": "Picture", "sprite": 4}]}]})");
    Install({"One"});
    EXPECT_FALSE(Load("One"));
    EXPECT_NE(error.find("One.scene.json: nodes[0].components[0] (Picture).sprite: "), std::string::npos)
        << error;
}

}  // namespace
