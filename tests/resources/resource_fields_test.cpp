/*
 * Checks how component fields that point to resources are read from JSON and written back. The
 * fixture puts one small picture in a temporary folder, makes that folder the resource root and
 * creates a component by its registered name. Read and Write then look a field up by name and run
 * its own functions on that component, with error messages gathered in a shared context.
 */
#include <gtest/gtest.h>

#include "../storage/temp_dir.h"
#include "core/engine.h"
#include "core/json.h"
#include "core/log.h"
#include "png_files.h"
#include "resources/resources.h"

namespace {
class Decor : public Component {
  public:
    Sprite* sprite = nullptr;
    Texture* mask = nullptr;
};

BD_REGISTER_COMPONENT(Decor) {
    r.Field("sprite", &Decor::sprite);
    r.Field("mask", &Decor::mask);
}

// Keeps the messages so that tests can count them. Nodes are ignored because both fields under
// test hold resources.
class Errors : public LoadContext {
  public:
    std::vector<std::string> errors;
    void Error(std::string message) override { errors.push_back(std::move(message)); }
    void ResolveNode(const std::string&, std::function<std::string(GameObject*)>) override {}
};

class ResourceFieldsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Instance().Reset();
        constexpr uint8_t kWhite[4] = {255, 255, 255, 255};
        ASSERT_TRUE(WritePng(root / "Panels/SelectedDown.png", 2, 2, kWhite));
        Resources::SetRoots({root.path().string()});
        decor = static_cast<Decor*>(GameObject::Create("Holder")->AddComponent("Decor"));
        ASSERT_NE(decor, nullptr);
    }
    void TearDown() override {
        Engine::Instance().Reset();
        Resources::SetRoots({});
    }
    bool Read(const char* field, const Json& value) {
        return decor->type()->FindField(field)->read(decor, value, ctx);
    }
    Json Write(const char* field) { return decor->type()->FindField(field)->write(decor); }

    TempDir root;
    Decor* decor = nullptr;
    Errors ctx;
};

TEST_F(ResourceFieldsTest, PathsReadAsLoadedResourcesAndWriteBack) {
    ASSERT_TRUE(Read("sprite", "Panels/SelectedDown"));
    EXPECT_EQ(decor->sprite, Resources::LoadSprite("Panels/SelectedDown"));
    EXPECT_EQ(Write("sprite"), "Panels/SelectedDown");
    ASSERT_TRUE(Read("mask", "Panels/SelectedDown"));
    // The sprite and the mask name the same path and must share one texture, not load two.
    EXPECT_EQ(decor->mask, decor->sprite->texture());
    EXPECT_EQ(Write("mask"), "Panels/SelectedDown");

    ASSERT_TRUE(Read("sprite", nullptr));
    EXPECT_EQ(decor->sprite, nullptr);
    EXPECT_EQ(Write("sprite"), nullptr);
    EXPECT_TRUE(ctx.errors.empty());
}

TEST_F(ResourceFieldsTest, MissingFileIsNothingAndNotAnError) {
    // The field starts out set, so the null afterwards shows that reading cleared it.
    decor->sprite = Resources::LoadSprite("Panels/SelectedDown");
    // Drops what was logged so far; the last check then sees only lines from the read.
    Debug::TakeLines();
    ASSERT_TRUE(Read("sprite", "Panels/NotDrawnYet"));
    EXPECT_EQ(decor->sprite, nullptr);
    EXPECT_TRUE(ctx.errors.empty());
    EXPECT_TRUE(Debug::TakeLines().empty());
}

TEST_F(ResourceFieldsTest, OtherValuesAreErrors) {
    // The array holds a valid path and is still refused: only a plain string or null is accepted.
    for (const Json& bad : {Json(3), Json(true), Json::array({"Panels/SelectedDown"}), Json::object()}) {
        SCOPED_TRACE(bad.dump());
        ctx.errors.clear();
        EXPECT_FALSE(Read("sprite", bad));
        EXPECT_FALSE(Read("mask", bad));
        EXPECT_EQ(ctx.errors.size(), 2u);
    }
}
}  // namespace
