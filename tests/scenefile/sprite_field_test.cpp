// A sprite that does not exist loads as nothing and the scene starts; a sprite value of the wrong type
// is still an error.
#include <gtest/gtest.h>

#include "core/reflection.h"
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
        Resources::SetRoots({(dir / "NoArt").string()});
    }
};

TEST_F(SpriteFieldTest, AMissingSpriteIsNothingAndNotAnError) {
    Write("One.scene.json", R"({"scene": "One", "nodes": [
        {"repeat": {"n": 2, "as": "i"}, "name": "Heel_{i}",
         "components": [{"type": "Picture", "sprite": "Thumbs/Heels/Heel_{i}"}]}]})");
    Install({"One"});
    ASSERT_TRUE(Load("One")) << error;
    EXPECT_EQ(Get<Picture>("/Heel_1")->sprite, nullptr);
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
