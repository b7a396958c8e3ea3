// The cross-promotion panel: the entry it shows, its button's link, the shuffle, and lists or
// indexes it cannot show.
#include <set>
#include "UlvaneAds/Scripts/Utilities/CrossPrromotionAdHandler.h"

#include "core/random.h"
#include "services/application.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/text.h"
#include "ulvane_ads_fixture.h"

namespace {
class CrossPromotionTest : public UlvaneAdsTest {
  protected:
    void SetUp() override {
        UlvaneAdsTest::SetUp();
        // Headless, opened links are collected for the test to take; taking them once here drops
        // whatever was collected before.
        Application::SetHeadless(true);
        Application::TakeOpenedURLs();
    }
    // A panel with the three entries A, B, C, set up by `configure` before its scene starts.
    CrossPrromotionAdHandler* Panel(const std::function<void(CrossPrromotionAdHandler&)>& configure) {
        Ref<CrossPrromotionAdHandler> panel;
        LoadScene("Promo", [&] {
            GameObject* root = Node("CrossPromotion");
            panel = root->AddComponent<CrossPrromotionAdHandler>();
            panel->text = Node("Name", root)->AddComponent<Text>();
            panel->image = Node("Icon", root)->AddComponent<Image>();
            panel->button = Node("Open", root)->AddComponent<Button>();
            for (const char* name : {"A", "B", "C"})
                panel->ads.push_back({name, nullptr, std::string("https://example.com/") + name});
            // Runs after the entries and components are in place, so a test can cut the list or
            // overwrite the text.
            configure(*panel);
        });
        // Gives the panel the frame in which it starts and shows its first entry.
        Frames(1);
        return panel.get();
    }
    static std::string Shown(CrossPrromotionAdHandler& panel) { return panel.text->text; }
    // Taps the panel's button; the link it opened.
    static std::string Open(CrossPrromotionAdHandler& panel) {
        panel.button->onClick.Invoke();
        const auto urls = Application::TakeOpenedURLs();
        // Just one link counts. None at all and two from a doubled listener both give "", so
        // either makes a comparison with a link fail.
        return urls.size() == 1 ? urls[0] : "";
    }
};
}  // namespace

TEST_F(CrossPromotionTest, ShowsTheEntryAndItsButtonOpensItsLinkOnly) {
    CrossPrromotionAdHandler* panel = Panel([](CrossPrromotionAdHandler& p) { p.adIndexToShow = 1; });
    EXPECT_EQ(Shown(*panel), "B");
    EXPECT_EQ(Open(*panel), "https://example.com/B");
    panel->adIndexToShow = 2;
    // Changing the index is not enough: the text, image and link are renewed by ShowAd.
    panel->ShowAd();
    EXPECT_EQ(Open(*panel), "https://example.com/C");  // the old link was replaced, not added to
    EXPECT_EQ(panel->button->onClick.listenerCount(), 1u);
}

TEST_F(CrossPromotionTest, ShuffleShowsARandomEntryAtOnceAndEveryInterval) {
    // A fixed seed makes the picks the same in every run, so the checks on `seen` and `changes` do
    // not depend on luck.
    Random::InitState(7);
    CrossPrromotionAdHandler* panel = Panel([](CrossPrromotionAdHandler& p) {
        p.randomShow = true;
        p.shuffleAds = true;
        p.shuffleIntervalInSec = 2;
    });
    std::set<std::string> seen{Shown(*panel)};
    EXPECT_FALSE(Shown(*panel).empty());  // at once
    int changes = 0;
    for (int i = 0; i < 12; ++i) {
        const std::string before = Shown(*panel);
        // At 60 frames a second the interval of 2 s is 120 frames; one more makes sure that each
        // pass gets beyond it.
        Frames(121);
        changes += Shown(*panel) != before;
        seen.insert(Shown(*panel));
        EXPECT_GE(panel->adIndexToShow, 0);
        EXPECT_LT(panel->adIndexToShow, 3);
    }
    EXPECT_EQ(seen.size(), 3u);
    // Some change is enough: a pass may show the same entry as before, so counting one change per
    // pass would be too strict.
    EXPECT_GT(changes, 0);
}

TEST_F(CrossPromotionTest, NothingToShowIsLoggedAndLeavesThePanelAlone) {
    struct Case {
        int entries;
        int index;
        const char* logged;
    };
    for (const Case& c :
         {Case{0, 0, "no cross-promotion entries"}, Case{3, 3, "entry 3 is outside the 3 entries"},
          Case{3, -1, "entry -1 is outside"}}) {
        CrossPrromotionAdHandler* panel = Panel([&](CrossPrromotionAdHandler& p) {
            // 0 removes the three entries and 3 keeps them, so the last two cases fail on the
            // index alone, just past the end and just below 0.
            p.ads.resize(c.entries);
            p.adIndexToShow = c.index;
            p.text->text = "unchanged";
        });
        // The text set before the start is still there, so the refusal came before the panel was
        // written to.
        EXPECT_EQ(Shown(*panel), "unchanged");
        EXPECT_TRUE(Logged(Log(), c.logged)) << c.logged;
        // The button must not open a link either when no entry is shown.
        EXPECT_EQ(Open(*panel), "");
    }
}
