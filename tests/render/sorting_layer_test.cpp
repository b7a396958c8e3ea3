/*
 * A layer's sorting value is its place in the list built by SetLayers, which keeps one entry per
 * name and adds "Default" in front when the names leave it out.
 */
#include "render/sorting_layer.h"

#include <gtest/gtest.h>

namespace {
class SortingLayerTest : public ::testing::Test {
  protected:
    // The layer list is static and outlives the fixture, so it is emptied after each test.
    void TearDown() override { SortingLayer::SetLayers({}); }
};

TEST_F(SortingLayerTest, DefaultComesFirstUnlessPlacedAndUnknownNamesDrawWithIt) {
    EXPECT_EQ(SortingLayer::layers(), std::vector<std::string>{"Default"});
    SortingLayer::SetLayers({"Background", "Characters", "Background", "UI"});
    EXPECT_EQ(SortingLayer::layers(),
              (std::vector<std::string>{"Default", "Background", "Characters", "UI"}));
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("Default"), 0);
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("Characters"), 2);
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("UI"), 3);
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("Nowhere"), 0);

    SortingLayer::SetLayers({"Back", "Default", "Front"});
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("Back"), 0);
    // "Default" now sits at 1, so an unknown name gets 1 too, not a fixed 0.
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("Nowhere"), 1);
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("Front"), 2);
}
}  // namespace
