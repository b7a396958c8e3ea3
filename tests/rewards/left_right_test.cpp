// The left/right choice where pictures of Allitems share a name (each hand's mehndi is named alike):
// a choice wears the first picture of the name and takes exactly one turn, so five choices fill the
// five dress layers and end the stage, never reaching past the doll's layers. And the shipped scene's
// option lists against its wearable pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "LeftRightMiniGame.h"
#include "core/transform.h"
#include "game_state_fixture.h"
#include "render/sprite_renderer.h"
#include "resources/resources.h"

namespace {

// Every turn offers the mehndi thumbnails; Allitems holds each name twice, left hand first. The lock
// badge starts open; the game locks it again after each choice, so the test takes the left options.
const char* kScene = R"({ "scene": "Dupes", "nodes": [
  { "name": "Doll", "children": [
    { "repeat": { "n": 5, "as": "i" }, "name": "Layer{i}",
      "components": [ { "type": "SpriteRenderer", "enabled": false, "color": [1, 1, 1, 0] } ] } ] },
  { "repeat": { "each": ["leftBtn", "rightBtn"], "as": "btn" }, "name": "{btn}", "pos": [9, 0],
    "components": [ { "type": "BoxCollider2D", "size": [1, 1], "enabled": false }, { "type": "Click" } ],
    "children": [ { "name": "Option", "components": [ { "type": "SpriteRenderer" } ] } ] },
  { "name": "RewardedAD", "scale": 0 },
  { "name": "Controller", "components": [ { "type": "LeftRightMiniGame",
    "rightBtn": "/rightBtn", "leftBtn": "/leftBtn",
    "ItemToReplace": [ "/Doll/Layer0", "/Doll/Layer1", "/Doll/Layer2", "/Doll/Layer3", "/Doll/Layer4" ],
    "b_Dress": [ "Thumbs/Mehndi/Mehndi_1", "Thumbs/Mehndi/Mehndi_2", "Thumbs/Mehndi/Mehndi_3", "Thumbs/Mehndi/Mehndi_4", "Thumbs/Mehndi/Mehndi_5", "Thumbs/Mehndi/Mehndi_6", "Thumbs/Mehndi/Mehndi_7", "Thumbs/Mehndi/Mehndi_8", "Thumbs/Mehndi/Mehndi_9", "Thumbs/Mehndi/Mehndi_10" ], "b_Shoes": [ "Thumbs/Mehndi/Mehndi_1", "Thumbs/Mehndi/Mehndi_2", "Thumbs/Mehndi/Mehndi_3", "Thumbs/Mehndi/Mehndi_4", "Thumbs/Mehndi/Mehndi_5", "Thumbs/Mehndi/Mehndi_6", "Thumbs/Mehndi/Mehndi_7", "Thumbs/Mehndi/Mehndi_8", "Thumbs/Mehndi/Mehndi_9", "Thumbs/Mehndi/Mehndi_10" ], "b_hairs": [ "Thumbs/Mehndi/Mehndi_1", "Thumbs/Mehndi/Mehndi_2", "Thumbs/Mehndi/Mehndi_3", "Thumbs/Mehndi/Mehndi_4", "Thumbs/Mehndi/Mehndi_5", "Thumbs/Mehndi/Mehndi_6", "Thumbs/Mehndi/Mehndi_7", "Thumbs/Mehndi/Mehndi_8", "Thumbs/Mehndi/Mehndi_9", "Thumbs/Mehndi/Mehndi_10" ],
    "b_mehndi": [ "Thumbs/Mehndi/Mehndi_1", "Thumbs/Mehndi/Mehndi_2", "Thumbs/Mehndi/Mehndi_3", "Thumbs/Mehndi/Mehndi_4", "Thumbs/Mehndi/Mehndi_5", "Thumbs/Mehndi/Mehndi_6", "Thumbs/Mehndi/Mehndi_7", "Thumbs/Mehndi/Mehndi_8", "Thumbs/Mehndi/Mehndi_9", "Thumbs/Mehndi/Mehndi_10" ], "b_bangles": [ "Thumbs/Mehndi/Mehndi_1", "Thumbs/Mehndi/Mehndi_2", "Thumbs/Mehndi/Mehndi_3", "Thumbs/Mehndi/Mehndi_4", "Thumbs/Mehndi/Mehndi_5", "Thumbs/Mehndi/Mehndi_6", "Thumbs/Mehndi/Mehndi_7", "Thumbs/Mehndi/Mehndi_8", "Thumbs/Mehndi/Mehndi_9", "Thumbs/Mehndi/Mehndi_10" ],
    "Allitems": [ "ZarnikaPNGs/Dressup/Mehndi/MehndiLeft/Mehndi_1", "ZarnikaPNGs/Dressup/Mehndi/MehndiRight/Mehndi_1", "ZarnikaPNGs/Dressup/Mehndi/MehndiLeft/Mehndi_2", "ZarnikaPNGs/Dressup/Mehndi/MehndiRight/Mehndi_2", "ZarnikaPNGs/Dressup/Mehndi/MehndiLeft/Mehndi_3", "ZarnikaPNGs/Dressup/Mehndi/MehndiRight/Mehndi_3", "ZarnikaPNGs/Dressup/Mehndi/MehndiLeft/Mehndi_4", "ZarnikaPNGs/Dressup/Mehndi/MehndiRight/Mehndi_4", "ZarnikaPNGs/Dressup/Mehndi/MehndiLeft/Mehndi_5", "ZarnikaPNGs/Dressup/Mehndi/MehndiRight/Mehndi_5", "ZarnikaPNGs/Dressup/Mehndi/MehndiLeft/Mehndi_6", "ZarnikaPNGs/Dressup/Mehndi/MehndiRight/Mehndi_6", "ZarnikaPNGs/Dressup/Mehndi/MehndiLeft/Mehndi_7", "ZarnikaPNGs/Dressup/Mehndi/MehndiRight/Mehndi_7", "ZarnikaPNGs/Dressup/Mehndi/MehndiLeft/Mehndi_8", "ZarnikaPNGs/Dressup/Mehndi/MehndiRight/Mehndi_8", "ZarnikaPNGs/Dressup/Mehndi/MehndiLeft/Mehndi_9", "ZarnikaPNGs/Dressup/Mehndi/MehndiRight/Mehndi_9", "ZarnikaPNGs/Dressup/Mehndi/MehndiLeft/Mehndi_10", "ZarnikaPNGs/Dressup/Mehndi/MehndiRight/Mehndi_10" ] } ] } ] })";

// Gives the tests the art folder to load pictures from, and helpers that count time in frames and
// reach a doll layer by name. The roots are static, so they are cleared again after each test.
class LeftRightTest : public GameStateTest {
  protected:
    void SetUp() override {
        GameStateTest::SetUp();
        Resources::SetRoots({BD_ART_DIR});
    }
    void TearDown() override {
        // The base class cleans up first, while the roots are still set, mirroring the order in
        // SetUp.
        GameStateTest::TearDown();
        Resources::SetRoots({});
    }
    static void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60))); }
    // Looks the layer up below Doll, so the path is relative to it, as in Layer0. No step is
    // checked for null, so the doll and the layer have to exist.
    static SpriteRenderer* Renderer(const std::string& path) {
        return GameObject::Find("Doll")
            ->transform()
            ->Find(path)
            ->gameObject()
            ->GetComponent<SpriteRenderer>();
    }
};

// Plays five turns through the left button. The five lists the scene fills hold the same ten
// names, so whichever picture is offered, its name appears twice in Allitems and the expected
// result can be worked out from the offered path. Nothing depends on which option the game draws.
TEST_F(LeftRightTest, AChoiceWearsTheFirstPictureOfItsNameAndTakesOneTurn) {
    InstallScenes({{"Dupes", kScene}});
    LoadSceneFile("Dupes");
    auto* game = FindObjectOfType<LeftRightMiniGame>();
    for (int turn = 0; turn < 5; ++turn) {
        SCOPED_TRACE(turn);
        // Time for the turn's options to be put on the buttons before the picture is read.
        Seconds(1.6f);
        GameObject* option = GameObject::Find("leftBtn")->transform()->GetChild(0)->gameObject();
        // Read before the click, because the choice moves the game on and the button may then show
        // another picture.
        const std::string offered = option->GetComponent<SpriteRenderer>()->sprite->path();
        game->ButtonClick(option);
        EXPECT_EQ(game->tp, turn + 1);
        // Keeps what follows the last slash: Thumbs/Mehndi/Mehndi_3 becomes Mehndi_3, the part
        // that thumbnail and wearable picture share.
        const std::string name = offered.substr(offered.rfind('/') + 1);
        SpriteRenderer* layer = Renderer("Layer" + std::to_string(turn));
        ASSERT_NE(layer->sprite, nullptr);
        // Both hands have a picture of this name; the left one stands first in Allitems and so is
        // the one worn.
        EXPECT_EQ(layer->sprite->path(), "ZarnikaPNGs/Dressup/Mehndi/MehndiLeft/" + name);
        // The scene starts the layers with their renderers off, so this shows that the choice
        // switched one on.
        EXPECT_TRUE(layer->enabled());
        // A choice that also took the right-hand picture would fill the following layer. After the
        // last turn there is no Layer5 to look up.
        if (turn < 4) {
            EXPECT_EQ(Renderer("Layer" + std::to_string(turn + 1))->sprite, nullptr);
        }
    }
    // Drops the lines of the five turns, so that gameover has to come from the wait that follows.
    Log();
    Seconds(1.6f);
    EXPECT_EQ(game->Flag, "makeup");
    // Kept in a variable because reading the log empties it, and two checks need the same lines.
    const auto lines = Log();
    EXPECT_TRUE(Logged(lines, "gameover"));
    EXPECT_FALSE(Logged(lines, "has no doll layer"));
}

// The shipped scene: every option of every turn is a picture that exists, at least ten per turn, and
// Allitems holds an existing picture of each option's name.
TEST_F(LeftRightTest, EveryOptionOfTheSceneHasAWearablePictureOfItsName) {
    std::ifstream file(std::string(BD_SCENES_DIR) + "/LeftRight.scene.json");
    std::stringstream text;
    text << file.rdbuf();
    InstallScenes({{"LeftRight", text.str()}});
    LoadSceneFile("LeftRight");
    auto* game = FindObjectOfType<LeftRightMiniGame>();
    ASSERT_NE(game, nullptr);
    // A set, as both hands' pictures of one name count as one entry.
    std::set<std::string> wearable;
    for (const Sprite* item : game->Allitems) {
        // A picture that could not be loaded shows up as null here and ends the test before its
        // path is read.
        ASSERT_NE(item, nullptr);
        wearable.insert(item->path().substr(item->path().rfind('/') + 1));
    }
    // Pointers spare copying the lists. There are nine, as many as the five and four layers
    // checked at the end.
    const std::vector<Sprite*>* lists[] = {&game->b_Dress,    &game->b_Shoes,   &game->b_hairs,
                                           &game->b_mehndi,   &game->b_bangles, &game->b_makeup,
                                           &game->b_jewelary, &game->b_bindi,   &game->b_lips};
    for (const auto* list : lists) {
        // A short list is reported and the remaining lists are still checked, whereas a null
        // option ends the test.
        EXPECT_GE(list->size(), 10u);
        for (const Sprite* option : *list) {
            ASSERT_NE(option, nullptr);
            const std::string name = option->path().substr(option->path().rfind('/') + 1);
            EXPECT_TRUE(wearable.count(name)) << option->path() << " has no picture of its name to wear";
        }
    }
    EXPECT_EQ(game->ItemToReplace.size(), 5u);
    EXPECT_EQ(game->ItemToReplace2.size(), 4u);
}

}  // namespace
