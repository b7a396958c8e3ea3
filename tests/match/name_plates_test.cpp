// The name plates of the match on the real play scene: the player's avatar and name, with their
// fallbacks, and the rival drawn from avatars 1 to 11 and from entries 1 to 9 of the scene's names.
#include <algorithm>
#include <regex>
#include <set>

#include "RandomeCharacter.h"
#include "Script/Utility/GameManager.h"
#include "Scripts/PrefsKeys.h"
#include "match_fixture.h"
#include "ui/image.h"
#include "ui/text.h"

namespace {

std::string ImageSprite(Transform* node) {
    const Image* image = node->gameObject()->GetComponent<Image>();
    return image && image->sprite ? image->sprite->path() : "";
}

std::string TextOf(Transform* node) {
    return node->gameObject()->GetComponent<Text>()->text;
}

TEST_F(MatchTest, NamePlatesShowThePlayerAndARivalFromTheList) {
    LoadGamePlay();
    auto* plates = scene->gameObject()->GetComponent<RandomeCharacter>();
    ASSERT_NE(plates, nullptr);
    Transform* ours = plates->ourChar->transform();
    Transform* theirs = plates->randomChar->transform();

    // Nothing chosen or typed: the first avatar, logged, and "You" rather than an empty plate.
    EXPECT_EQ(ImageSprite(ours->parent()->parent()->GetChild(1)), "Avatars/Avatar_1");
    const auto log = Log();
    EXPECT_NE(std::find(log.begin(), log.end(), "NotSelectedAvatar"), log.end());
    EXPECT_EQ(TextOf(ours->GetChild(0)), "You");

    GameManager::Instance()->avatar = "Avatar_4";
    PrefsKeys::PlayerName.Set("Asha");
    std::set<std::string> avatars, names;
    const std::regex avatar("Avatars/Avatar_([1-9]|1[01])");
    for (int run = 0; run < 200; ++run) {
        plates->Start();
        avatars.insert(ImageSprite(theirs->GetChild(1)));
        names.insert(TextOf(theirs->GetChild(0)->GetChild(0)->GetChild(0)));
    }
    EXPECT_EQ(ImageSprite(ours->parent()->parent()->GetChild(1)), "Avatars/Avatar_4");
    EXPECT_EQ(TextOf(ours->GetChild(0)), "Asha");
    for (const std::string& a : avatars) EXPECT_TRUE(std::regex_match(a, avatar)) << a;
    EXPECT_EQ(avatars.size(), 11u);
    EXPECT_EQ(names.count(plates->RandomChar_Name[0]), 0u) << "entry 0 is never drawn";
    EXPECT_EQ(names.size(), 9u);
}

}  // namespace
