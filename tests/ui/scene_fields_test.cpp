// UI components as scene files set them: through the registry, by field name and value.
#include "core/json.h"
#include "core/reflection.h"
#include "ui/grid_layout_group.h"
#include "ui/horizontal_or_vertical_layout_group.h"
#include "ui/image.h"
#include "ui/text.h"
#include "ui_fixture.h"

namespace {
// Keeps each error message in order, so a test can check both that a value was refused and what
// was said. ResolveNode drops its callback without running it, so a field that refers to another
// node would not be filled in through this context.
class Context : public LoadContext {
  public:
    std::vector<std::string> errors;
    void Error(std::string message) override { errors.push_back(std::move(message)); }
    void ResolveNode(const std::string&, std::function<std::string(GameObject*)>) override {}
};

// Every Set in a test shares one ctx and nothing clears it, so error counts are running totals.
class SceneFieldsTest : public UiTest {
  protected:
    // Sets one field by name as the scene loader does; false when the value is refused.
    bool Set(Component* c, const char* field, const Json& value) {
        // EXPECT_NE records an unknown field but does not stop the test; the && below then keeps
        // the null info from being dereferenced.
        const FieldInfo* info = c->type()->FindField(field);
        EXPECT_NE(info, nullptr) << field;
        return info && info->read(c, value, ctx);
    }
    // Has no null check, so the field name must exist on the component's type.
    Json Get(Component* c, const char* field) { return c->type()->FindField(field)->write(c); }
    Context ctx;
};

TEST_F(SceneFieldsTest, EnumerationsPaddingAndFractionsReadByName) {
    GameObject* go = GameObject::Create("Bar");
    // AddComponent by name returns a base pointer, so the cast is right only while the name and
    // the type agree.
    auto* image = static_cast<Image*>(go->AddComponent("Image"));
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(Set(image, "type", "Filled"));
    EXPECT_TRUE(Set(image, "fillMethod", "Horizontal"));
    // Out of range is not refused: 1.5 is accepted and stored as 1.
    EXPECT_TRUE(Set(image, "fillAmount", 1.5));
    EXPECT_EQ(image->type, Image::Type::Filled);
    EXPECT_EQ(image->fillMethod, Image::FillMethod::Horizontal);
    EXPECT_FLOAT_EQ(image->fillAmount, 1);
    EXPECT_EQ(Get(image, "fillMethod"), "Horizontal");
    EXPECT_TRUE(ctx.errors.empty());

    // A refused name adds exactly one error, and its text must mention Radial360, a name other
    // than the one given.
    EXPECT_FALSE(Set(image, "fillMethod", "Radial90"));
    ASSERT_EQ(ctx.errors.size(), 1u);
    EXPECT_NE(ctx.errors[0].find("\"Radial360\""), std::string::npos) << ctx.errors[0];

    auto* column =
        static_cast<VerticalLayoutGroup*>(GameObject::Create("List")->AddComponent("VerticalLayoutGroup"));
    // The order is left, right, top, bottom: left 5 and top 20 give {5, 0, 20, 0}, with the sides
    // not named at 0.
    EXPECT_TRUE(Set(column, "padding", Json::parse(R"({"top": 20, "left": 5})")));
    EXPECT_EQ(column->padding, (RectOffset{5, 0, 20, 0}));
    EXPECT_TRUE(Set(column, "padding", Json::parse("[1, 2, 3, 4]")));
    EXPECT_EQ(column->padding, (RectOffset{1, 2, 3, 4}));
    EXPECT_FALSE(Set(column, "padding", Json::parse(R"({"middle": 1})")));
    EXPECT_EQ(column->padding, (RectOffset{1, 2, 3, 4}));  // a refused value changes nothing
    EXPECT_TRUE(Set(column, "childAlignment", "LowerCenter"));
    EXPECT_EQ(column->childAlignment, TextAnchor::LowerCenter);

    auto* grid = static_cast<GridLayoutGroup*>(GameObject::Create("Grid")->AddComponent("GridLayoutGroup"));
    EXPECT_TRUE(Set(grid, "constraint", "FixedRowCount"));
    EXPECT_EQ(grid->constraint, GridLayoutGroup::Constraint::FixedRowCount);
    EXPECT_FALSE(Set(grid, "startCorner", 2));  // names only
}
}  // namespace
