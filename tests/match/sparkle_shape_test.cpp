// The sparkle of an item tap sparkles over the new item's picture, reading where it is opaque. That
// shape is made on a decode worker while the item panel opens, so that neither the tap nor the burst
// decodes a picture in its frame; closing the panel gives back the shapes no burst read.
#include <chrono>
#include <thread>

#include "core/game_object.h"
#include "core/transform.h"
#include "match_fixture.h"
#include "resources/resources.h"
#include "ui/button.h"

namespace {
GameObject* Panel(DressUp_Scene* scene, const std::string& name) {
    for (const Ref<GameObject>& panel : scene->Panel_array)
        if (panel && panel->name() == name) return panel.get();
    return nullptr;
}

// The item buttons under `root` whose names (those of their pictures) begin with `prefix`.
std::vector<GameObject*> Items(GameObject* root, const std::string& prefix) {
    std::vector<GameObject*> items;
    for (Transform* child : root->transform()->children()) {
        GameObject* node = child->gameObject();
        if (node->GetComponent<Button>() && node->name().starts_with(prefix)) items.push_back(node);
        for (GameObject* below : Items(node, prefix)) items.push_back(below);
    }
    return items;
}

bool ShapeReadyWithin(const Texture& texture, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!texture.opaqueMaskReady() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return texture.opaqueMaskReady();
}
}  // namespace

TEST_F(MatchTest, AnItemPanelHasItsShapesMadeAheadSoTheSparkleDecodesNoPicture) {
    LoadGamePlay();
    Seconds(2.5f);
    ASSERT_TRUE(GameObject::Find("DupattaBtn")->GetComponent<Button>()->Press());
    Frames(1);
    GameObject* panel = Panel(scene, "Dupatta");
    ASSERT_NE(panel, nullptr);
    const std::vector<GameObject*> items = Items(panel, "Dupatta_");
    ASSERT_GE(items.size(), 2u);
    std::vector<Texture*> pictures;
    for (GameObject* item : items) {
        Sprite* picture = Resources::LoadSprite("ZarnikaPNGs/Dressup/Dupatta/" + item->name());
        ASSERT_NE(picture, nullptr) << item->name();
        pictures.push_back(picture->texture());
        EXPECT_TRUE(ShapeReadyWithin(*pictures.back(), std::chrono::seconds(30))) << item->name();
    }
    Seconds(1.5f);

    ASSERT_TRUE(items[1]->GetComponent<Button>()->Press());
    Seconds(0.5f);
    const SpriteRenderer* shaped = scene->ParticlesObject->transform()
                                       ->GetChild(1)
                                       ->gameObject()
                                       ->GetComponent<ParticleSystem>()
                                       ->shapeSpriteRenderer.get();
    ASSERT_TRUE(shaped && shaped->sprite);
    EXPECT_EQ(shaped->sprite->texture(), pictures[1]);
    for (const Texture* picture : pictures) EXPECT_FALSE(picture->decoded()) << picture->path();

    // Another category: the shapes of the closed panel are given back, but for the one under the
    // sparkle, which its burst gives back when it ends.
    ASSERT_TRUE(GameObject::Find("BagBtn")->GetComponent<Button>()->Press());
    Frames(1);
    for (size_t i = 0; i < pictures.size(); ++i)
        EXPECT_EQ(pictures[i]->opaqueMaskReady(), i == 1) << pictures[i]->path();
    Seconds(3);
    EXPECT_FALSE(pictures[1]->opaqueMaskReady());
}
