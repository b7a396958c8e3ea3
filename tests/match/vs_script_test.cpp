// The stand-alone versus figures on the brides of the real play scene: the player's choices mirrored
// layer by layer (nothing on the layers of categories without a choice), and the random outfit whose
// dress comes with its matching piece and numbers from 1 to 9.
#include <regex>
#include <set>

#include "Script/Utility/GameManager.h"
#include "VS_Script.h"
#include "core/game_object.h"
#include "match_fixture.h"
#include "render/sprite_renderer.h"
#include "resources/resources.h"

namespace {

SpriteRenderer* LayerRenderer(GameObject* figure, int bodyChild, int handChild = -1) {
    Transform* layer = figure->transform()->GetChild(0)->GetChild(bodyChild);
    if (handChild >= 0) layer = layer->GetChild(handChild);
    return layer->gameObject()->GetComponent<SpriteRenderer>();
}

std::string SpriteAt(GameObject* figure, int bodyChild, int handChild = -1) {
    const SpriteRenderer* r = LayerRenderer(figure, bodyChild, handChild);
    return r->sprite ? r->sprite->path() : "";
}

TEST_F(MatchTest, VersusFiguresMirrorTheChoicesAndDressTheRivalAtRandom) {
    LoadGamePlay();
    GameManager::Instance()->LehengaName = "Lehenga_3";
    GameManager::Instance()->BagsName = "Bag_5";
    // Pictures left on the layers of categories without a choice: the figure must clear them.
    for (int layer : {3, 5})
        LayerRenderer(scene->charObj, layer)->sprite =
            Resources::LoadSprite("ZarnikaPNGs/Dressup/Heels/Heel_1");
    ASSERT_NE(SpriteAt(scene->charObj, 3), "");
    GameObject* node = GameObject::Create("VersusFigures");
    auto* figures = node->AddComponent<VS_Script>();
    figures->ourChar = scene->charObj;
    figures->randomChar = scene->randomChar;
    Frames(1);
    EXPECT_EQ(SpriteAt(scene->charObj, 4), "ZarnikaPNGs/Dressup/BridalDress/Lehenga_3");
    EXPECT_EQ(SpriteAt(scene->charObj, 1, 2), "ZarnikaPNGs/Dressup/Bag/Bag_5");
    EXPECT_EQ(SpriteAt(scene->charObj, 3), "");  // no frock chosen: the bare folder is no picture
    EXPECT_EQ(SpriteAt(scene->charObj, 5), "");

    struct Dress {
        int bodyChild;
        const char* folder;
        int pieceBody, pieceHand;  // the piece that comes with it
    };
    const Dress dresses[] = {
        {4, "BridalDress/Lehenga_", 0, 0}, {2, "Saree/Saree_", 1, 2}, {3, "FormelDress/Frock_", 0, 2}};
    const std::regex numbered("ZarnikaPNGs/Dressup/Heels/Heel_[1-9]");
    std::set<int> seen;
    for (int run = 0; run < 30; ++run) {
        for (int layer : {2, 3, 4}) LayerRenderer(scene->randomChar, layer)->sprite = nullptr;
        for (auto [body, hand] : {std::pair{0, 0}, {1, 0}, {1, 2}, {0, 2}})
            LayerRenderer(scene->randomChar, body, hand)->sprite = nullptr;
        figures->RandomeCharacter();
        int worn = 0;
        for (const Dress& d : dresses) {
            if (SpriteAt(scene->randomChar, d.bodyChild).empty()) continue;
            ++worn;
            seen.insert(d.bodyChild);
            EXPECT_TRUE(
                std::regex_match(SpriteAt(scene->randomChar, d.bodyChild),
                                 std::regex(std::string("ZarnikaPNGs/Dressup/") + d.folder + "[1-9]")));
            EXPECT_FALSE(SpriteAt(scene->randomChar, d.pieceBody, d.pieceHand).empty()) << d.folder;
        }
        EXPECT_EQ(worn, 1);
        EXPECT_TRUE(std::regex_match(SpriteAt(scene->randomChar, 5), numbered));
    }
    EXPECT_EQ(seen.size(), 3u) << "every kind of dress is drawn";
}

}  // namespace
