// The gem purchase of locked items and their unlock at scene start, on a small play scene built in
// code: a gem bar, the not-enough-gems popup and locked item buttons, as the play scene lays them out.
#include "Scripts/Economy.h"
#include "Scripts/DressUp_Scene.h"
#include "Scripts/ItemPurchasedOrNot.h"
#include "Scripts/PrefsKeys.h"
#include "Scripts/SoundManager.h"
#include "audio/audio_engine.h"
#include "game_state_fixture.h"
#include "kill_points.h"
#include "storage/player_prefs.h"
#include "temp_dir.h"
#include "ui/button.h"
#include "ui/text.h"

namespace {
// An item button: child 0 its picture, child 1 the lock overlay with the Economy and its price label.
struct LockedItem {
    // These are Refs because the objects belong to a scene that a later BuildScene replaces.
    Ref<GameObject> button;
    Ref<GameObject> overlay;
    Ref<Economy> economy;

    // The two states are not opposites: an item with its overlay hidden but its button still
    // disabled is neither, so a half-done unlock fails whichever check is used.
    bool unlocked() const { return !overlay->activeSelf() && button->GetComponent<Button>()->enabled(); }
    bool locked() const { return overlay->activeSelf() && !button->GetComponent<Button>()->enabled(); }
};

// The fixture builds the play scene from name and price pairs, and items[i] stands for specs[i].
// The item's name is also the key under which its purchase is stored.
class EconomyTest : public GameStateTest {
  protected:
    void BuildScene(const std::vector<std::pair<std::string, std::string>>& specs) {
        LoadScene("GamePlay", [&] {
            GameObject* sound = Node("SoundManager");
            auto* manager = sound->AddComponent<SoundManager>();
            manager->source = Node("Source", sound)->AddComponent<AudioSource>();
            // Otherwise the source could start by itself with the scene.
            manager->source->playOnAwake = false;
            manager->scoreAchieved = AudioEngine::LoadClip("scoreAchieved");
            manager->leftIcons = AudioEngine::LoadClip("leftIcons");

            gemBar = Node("GemBar");
            Node("Icon", gemBar);
            gemText = Node("Count", gemBar)->AddComponent<Text>();
            popup = Node("NotEnoughCoins");
            popup->SetActive(false);
            popupPanel = Node("Panel", popup);
            // The panel starts at scale zero so that a test can see the popup's opening animation
            // enlarge it.
            popupPanel->transform()->SetLocalScale({0, 0, 0});

            // The controller's fields, as the scene assigns them; its own start is not part of this.
            GameObject* controller = Node("Controller");
            // Made inactive before the component is added, so the controller's start does not run;
            // that is also why the static instance is set by hand below.
            controller->SetActive(false);
            scene = controller->AddComponent<DressUp_Scene>();
            scene->gemBar = gemBar;
            scene->notEnoughcoins = popup;

            GameObject* panel = Node("Panel");
            auto* unlock = panel->AddComponent<ItemPurchasedOrNot>();
            for (const auto& [name, price] : specs) {
                LockedItem item;
                item.button = Node(name, panel);
                // A disabled button together with the active overlay is the locked state each item
                // begins in.
                item.button->AddComponent<Button>()->SetEnabled(false);
                Node("Picture", item.button);
                item.overlay = Node("Lock", item.button);
                item.economy = item.overlay->AddComponent<Economy>();
                // The overlay is its own purchase target, so the tests expect GetObj to be the
                // overlay after an attempt.
                item.economy->purchaseItem = item.overlay;
                // Added before the price so that the price label is child 1 of the overlay; a test
                // below reaches the label by that index.
                Node("LockIcon", item.overlay);
                Node("Price", item.overlay)->AddComponent<Text>()->text = price;
                unlock->Items.push_back(item.button);
                this->items.push_back(item);
            }
        });
        DressUp_Scene::instance = scene;
        Frames(1);  // the scene starts
        // Clears the sounds and log lines of the setup, so the tests see only what their own calls
        // produce.
        AudioEngine::TakePlayedEffects();
        Log();
    }
    void TearDown() override {
        // The static pointer would otherwise outlive the scene it points into.
        DressUp_Scene::instance = nullptr;
        GameStateTest::TearDown();
    }

    Ref<GameObject> gemBar, popup, popupPanel;
    Ref<Text> gemText;
    Ref<DressUp_Scene> scene;
    // BuildScene appends to this list and never empties it, so a test that builds twice must clear
    // it in between.
    std::vector<LockedItem> items;
};
}  // namespace

TEST_F(EconomyTest, BuysWhileTheGemsLastThenOpensThePopup) {
    PrefsKeys::GemsTotal.Set(150);
    BuildScene({{"Lehenga_7", "100"}, {"Lehenga_8", "100"}});
    // The balance is read as the scene starts, before any purchase.
    EXPECT_EQ(items[0].economy->TotalGems, 150);

    // 150 gems cover the price of 100 and leave 50, in the store, in TotalGems and on the gem bar.
    items[0].economy->Demand();
    EXPECT_EQ(PrefsKeys::GemsTotal.Get(), 50);
    EXPECT_EQ(items[0].economy->TotalGems, 50);
    EXPECT_EQ(items[0].economy->cost, 100);
    EXPECT_TRUE(items[0].unlocked());
    EXPECT_TRUE(PrefsKeys::ItemPurchased("Lehenga_7"));
    EXPECT_EQ(gemText->text, "50");
    EXPECT_EQ(scene->GetObj.get(), items[0].overlay.get());
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_EQ(AudioEngine::TakePlayedEffects(), std::vector<std::string>{"scoreAchieved"});

    // 50 gems are less than 100, so nothing is spent or unlocked, yet GetObj still moves to this
    // item and the popup opens.
    items[1].economy->Demand();
    EXPECT_EQ(PrefsKeys::GemsTotal.Get(), 50);
    EXPECT_TRUE(items[1].locked());
    EXPECT_FALSE(PrefsKeys::ItemPurchased("Lehenga_8"));
    EXPECT_EQ(scene->GetObj.get(), items[1].overlay.get());
    EXPECT_TRUE(popup->activeSelf());
    // The sounds of the first purchase were taken above, so both of these belong to the refused
    // attempt.
    EXPECT_EQ(AudioEngine::TakePlayedEffects(), (std::vector<std::string>{"scoreAchieved", "leftIcons"}));
    Frames(42);  // 0.7 s
    // The panel grows in x and y only; its z scale stays at the 0 it was given.
    EXPECT_EQ(popupPanel->transform()->localScale(), (Vector3{1, 1, 0}));
}

TEST_F(EconomyTest, APriceEqualToTheBalanceIsAcceptedAndLeavesNothing) {
    PrefsKeys::GemsTotal.Set(300);
    BuildScene({{"Saree_4", "300"}});
    // The boundary case: 300 gems against a price of 300 is enough, and the balance ends at
    // exactly 0.
    items[0].economy->Demand();
    EXPECT_EQ(PrefsKeys::GemsTotal.Get(), 0);
    EXPECT_TRUE(items[0].unlocked());
    EXPECT_EQ(gemText->text, "0");
}

TEST_F(EconomyTest, ThePurchaseCountsGemsEarnedSinceTheSceneStarted) {
    PrefsKeys::GemsTotal.Set(100);
    BuildScene({{"Heel_5", "300"}});
    PrefsKeys::GemsTotal.Set(600);  // a rewarded ad added 500 meanwhile
    // A balance remembered from the start, 100, would refuse the price of 300; the stored 600
    // allows it and leaves 300.
    items[0].economy->Demand();
    EXPECT_TRUE(items[0].unlocked());
    EXPECT_EQ(PrefsKeys::GemsTotal.Get(), 300);
    EXPECT_EQ(items[0].economy->TotalGems, 300);
}

TEST_F(EconomyTest, APriceLabelThatIsNoWholeNumberIsLoggedAndBuysNothing) {
    PrefsKeys::GemsTotal.Set(1000);
    // Empty, no digits, a fraction, trailing words, a number beyond the range of a 32-bit int, and
    // hexadecimal notation.
    const std::vector<std::string> labels = {"", "abc", "12.5", "100 gems", "99999999999", "0x10"};
    std::vector<std::pair<std::string, std::string>> specs;
    for (size_t i = 0; i < labels.size(); ++i) specs.emplace_back("Bag_" + std::to_string(i), labels[i]);
    BuildScene(specs);
    for (size_t i = 0; i < labels.size(); ++i) {
        items[i].economy->Demand();
        EXPECT_TRUE(items[i].locked()) << labels[i];
        EXPECT_TRUE(Logged(Log(), "the price \"" + labels[i] + "\" is not a whole number")) << labels[i];
    }
    EXPECT_EQ(PrefsKeys::GemsTotal.Get(), 1000);
    EXPECT_FALSE(popup->activeSelf());
    // The price is rejected before the item is noted as the current one, so GetObj is still unset.
    EXPECT_EQ(scene->GetObj.get(), nullptr);

    // Child 1 is the price label. The label is read at the time of the purchase, so the corrected
    // text counts: 1000 - 40 = 960.
    items[0].overlay->transform()->GetChild(1)->gameObject()->GetComponent<Text>()->text = " 40 ";
    items[0].economy->Demand();  // spaces around the number are fine
    EXPECT_TRUE(items[0].unlocked());
    EXPECT_EQ(PrefsKeys::GemsTotal.Get(), 960);
}

TEST_F(EconomyTest, ItemsUnlockedEarlierShowUnlockedWhenThePanelStartsAgain) {
    PrefsKeys::GemsTotal.Set(100);
    std::vector<std::pair<std::string, std::string>> specs;
    for (int i = 1; i <= 4; ++i) specs.emplace_back("Lehenga_" + std::to_string(i), "100");
    BuildScene(specs);
    items[0].economy->Demand();                     // bought with gems
    PrefsKeys::SetItemUnlockedByAd("Lehenga_2");    // its own watch-ad button
    PlayerPrefs::SetInt("Lehenga_3_purchased", 2);  // not an unlock

    // Without this, items[0] to items[3] would still refer to the first scene's objects.
    items.clear();
    BuildScene(specs);
    EXPECT_TRUE(items[0].unlocked());
    EXPECT_TRUE(items[1].unlocked());
    // A stored 2 does not count as purchased.
    EXPECT_TRUE(items[2].locked());
    EXPECT_TRUE(items[3].locked());
}

// A purchase killed at every point between its writes: the next run finds the gems and the lock as
// they were, or the gems spent and the item unlocked, never the one without the other.
TEST_F(EconomyTest, APurchaseKilledAtAnyPointSpendsTheGemsOnlyTogetherWithTheUnlock) {
    TempDir dir;
    // Built once, before the gems are set; this works because Demand reads the stored balance when
    // it is called.
    BuildScene({{"Lehenga_3", "100"}});
    // Each round moves the kill one change later. The loop has no upper limit and ends when a
    // purchase finishes before its kill point is reached, or when an assertion fails.
    for (int killAt = 1;; ++killAt) {
        SCOPED_TRACE("killed after change " + std::to_string(killAt));
        ASSERT_TRUE(PlayerPrefs::Open(dir.path()));
        // Every round starts from the same state, 150 gems and nothing bought, whatever the
        // previous round left in the file.
        PlayerPrefs::DeleteAll();
        PrefsKeys::GemsTotal.Set(150);
        const Ending ending = RunKilledAt(dir.path(), killAt, [&] { items[0].economy->Demand(); });
        ASSERT_NE(ending, Ending::Failed);
        // Opened again so that the result is read from what reached the folder.
        ASSERT_TRUE(PlayerPrefs::Open(dir.path()));
        const int gems = PrefsKeys::GemsTotal.Get();
        const bool bought = PrefsKeys::ItemPurchased("Lehenga_3");
        PlayerPrefs::Close();
        if (ending == Ending::Finished) {
            EXPECT_TRUE(gems == 50 && bought) << gems;
            break;
        }
        // Only two pairs are allowed: 150 gems and still locked, or 50 gems and bought. 50 without
        // the item would be lost gems, 150 with it a free item.
        EXPECT_TRUE((gems == 150 && !bought) || (gems == 50 && bought)) << gems << " " << bought;
    }
}
