// The watch-ad unlock of an item button: a granted ad unlocks the item under the key named like it;
// an item named like a key the game keeps for something else is refused with a log line and no key
// is written, whether it is tapped or already pending when the ad pays.
#include <gtest/gtest.h>

#include "Scripts/WatchAds.h"
#include "game_state_fixture.h"
#include "storage/player_prefs.h"
#include "ui/button.h"
#include "ui/event_system.h"

namespace {

class WatchAdsTest : public GameStateTest {
  protected:
    // An item button named `item`, locked: its button off, child 1 the ad lock.
    GameObject* BuildItem(const std::string& item) {
        GameObject* button = nullptr;
        LoadScene("Items", [&] {
            Node("Controller")->AddComponent<WatchAds>();
            button = Node(item);
            button->AddComponent<Button>()->SetEnabled(false);
            Node("Thumb", button);
            Node("Lock", button)->AddComponent<Button>();
        });
        return button;
    }
};

TEST_F(WatchAdsTest, AGrantedAdUnlocksThePendingItemUnderItsOwnName) {
    GameObject* item = BuildItem("MarigoldGarden");
    auto* ads = FindObjectOfType<WatchAds>();
    EventSystem::current()->SetSelectedGameObject(item->transform()->GetChild(1)->gameObject());
    ads->ShowRewardedVideo();
    EXPECT_EQ(ads->obj.get(), item);
    ads->CompleteMethod();
    EXPECT_EQ(PlayerPrefs::GetInt("MarigoldGarden"), 1);
    EXPECT_TRUE(item->GetComponent<Button>()->enabled());
    EXPECT_FALSE(item->transform()->GetChild(1)->gameObject()->activeSelf());
}

TEST_F(WatchAdsTest, AnItemNamedLikeAGameKeyIsRefusedAndNoKeyIsWritten) {
    for (const char* name : {"GemsTotal", "REMOVE_ADS", "SpinFlag", "cn", "Heel_8_purchased"}) {
        SCOPED_TRACE(name);
        PlayerPrefs::SetInt(name, 7);
        GameObject* item = BuildItem(name);
        auto* ads = FindObjectOfType<WatchAds>();
        Log();
        EventSystem::current()->SetSelectedGameObject(item->transform()->GetChild(1)->gameObject());
        ads->ShowRewardedVideo();
        EXPECT_EQ(ads->obj.get(), nullptr);
        EXPECT_TRUE(Logged(Log(), "is named like a key the game keeps for something else"));

        ads->obj = item;  // pending by other means when the reward arrives
        ads->CompleteMethod();
        EXPECT_TRUE(Logged(Log(), "stays locked"));
        EXPECT_EQ(PlayerPrefs::GetInt(name), 7);
        EXPECT_FALSE(item->GetComponent<Button>()->enabled());
        EXPECT_TRUE(item->transform()->GetChild(1)->gameObject()->activeSelf());
    }
}

}  // namespace
