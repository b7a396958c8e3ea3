// Reading the ad server's answer: the hide decision, enumeration names in any case with their
// fallbacks, the placement table and ids, and values that cannot be read.
#include <optional>

#include "UlvaneAds/Scripts/ServerConfiguration.h"
#include "UlvaneAds/Scripts/VersionText.h"
#include "ulvane_ads_fixture.h"

namespace {
using nlohmann::json;
}

// The version selects whom the switch is for: zeros or the number -1 select every app version,
// other values the one that equals the app's. With "hide_ads" not 0 the selected versions stop
// showing ads and the others show them; with 0 it is the reverse. For example, "0" with "2.0"
// stops an app at 1.9 but not one at 2.0.
TEST_F(UlvaneAdsTest, HideDecisionForEveryRowAndVersionForm) {
    struct Case {
        json answer;
        const char* appVersion;
        std::optional<bool> stop;  // nullopt: the switch is not applied (stays at the sentinel)
    };
    // The same digits can give different results as a number and as a text. The number 2.10 is
    // stored as 2.1 and has lost its last zero, so it has to match both "2.10" and "2.1". The text
    // "2.10" has the parts 2 and 10 and does not match "2.1".
    const Case cases[] = {
        // "hide_ads" not 0
        {{{"hide_ads", "1"}, {"serving_affected_version", "0"}}, "1.9", true},
        {{{"hide_ads", 1}, {"serving_affected_version", -1}}, "1.9", true},
        {{{"hide_ads", "1"}, {"serving_affected_version", "2.0"}}, "2.0", true},
        {{{"hide_ads", "1"}, {"serving_affected_version", "2.0"}}, "1.9", false},
        // "hide_ads" 0
        {{{"hide_ads", "0"}, {"serving_affected_version", "0"}}, "2.0", false},
        {{{"hide_ads", 0}, {"serving_affected_version", 2.0}}, "2.0", false},
        {{{"hide_ads", "0"}, {"serving_affected_version", "2.0"}}, "1.9", true},
        {{{"hide_ads", "0"}, {"serving_affected_version", " 2.0 "}}, "2.0", false},
        // A JSON number compares as a number: 2.10 is the app's "2.10" (and its "2.1").
        {{{"hide_ads", 0}, {"serving_affected_version", 2.10}}, "2.10", false},
        {{{"hide_ads", 1}, {"serving_affected_version", 2.10}}, "2.1", true},
        {{{"hide_ads", 1}, {"serving_affected_version", 2}}, "2.0", true},
        // Versions compare number by number: "0.1" is the app's "0.1.0", "2.10" is not "2.1".
        {{{"hide_ads", 1}, {"serving_affected_version", 0.1}}, "0.1.0", true},
        {{{"hide_ads", "1"}, {"serving_affected_version", "0.1"}}, "0.1.0", true},
        {{{"hide_ads", "0"}, {"serving_affected_version", "0.1.0"}}, "0.2.0", true},
        {{{"hide_ads", "1"}, {"serving_affected_version", "2.10"}}, "2.1", false},
        {{{"hide_ads", "1"}, {"serving_affected_version", "1.9.1"}}, "1.9.1", true},
        // A version of zeros means every version.
        {{{"hide_ads", "1"}, {"serving_affected_version", "0.0.0"}}, "0.1.0", true},
        // Missing or unreadable values leave the switch alone.
        {{{"serving_affected_version", "2.0"}}, "1.9", std::nullopt},
        {{{"hide_ads", "1"}}, "1.9", std::nullopt},
        {{{"hide_ads", "yes"}, {"serving_affected_version", "0"}}, "1.9", std::nullopt},
        {{{"hide_ads", "1.0"}, {"serving_affected_version", "0"}}, "1.9", std::nullopt},
        {{{"hide_ads", 18446744073709551615u}, {"serving_affected_version", "0"}}, "1.9", std::nullopt},
        {{{"hide_ads", "1"}, {"serving_affected_version", "v2"}}, "1.9", std::nullopt},
        {{{"hide_ads", "1"}, {"serving_affected_version", "1..9"}}, "1.9", std::nullopt},
    };
    for (const Case& c : cases) {
        // Both starting values are needed: a row without a decision must leave true and false
        // alike untouched, and a row with one must overwrite either. With one starting value, a
        // switch that was never written could pass by coincidence.
        for (bool sentinel : {false, true}) {
            UlvaneAds ads;
            ads.stopShowingAds = sentinel;
            ApplyServerConfiguration(c.answer, ads, c.appVersion);
            EXPECT_EQ(ads.stopShowingAds, c.stop.value_or(sentinel))
                << c.answer.dump() << " on " << c.appVersion;
        }
    }
    // Every unreadable value was logged.
    EXPECT_EQ(CountLogged(Log(), "it is ignored"), 2 * 5);
}

TEST(VersionText, PartsAndOrderNumberByNumber) {
    EXPECT_EQ(VersionParts("0.1.0"), (std::vector<uint64_t>{0, 1, 0}));
    EXPECT_EQ(VersionParts("2"), (std::vector<uint64_t>{2}));
    // The whole text has to be numbers separated by single dots; a sign, a letter, a space or an
    // empty part rejects all of it. The server's " 2.0 " is accepted in the test above, so its
    // outer spaces are removed before the text gets to this function.
    for (const char* none : {"", "v2", "1..2", "2.", ".2", "-1", "+1", "1.4-beta", "1 .2", " 2"})
        EXPECT_EQ(VersionParts(none), std::nullopt) << none;
    struct Case {
        const char *a, *b;
        int order;
    };
    // Parts are compared as numbers from the left, and a missing part counts as 0: "2.10" is above
    // "2.9" because 10 > 9, "0.1" equals "0.1.0", and "1.9" is below "1.9.1" because 0 < 1. The
    // first row names its type so that the element type of the list can be deduced.
    for (const Case& c : {Case{"2.10", "2.9", 1},
                          {"0.1", "0.1.0", 0},
                          {"1.9", "1.9.1", -1},
                          {"10", "9.99", 1},
                          {"2.0", "2", 0}}) {
        // Dereferencing is valid because every text in the table is a readable version; one that
        // is not would give an empty optional.
        EXPECT_EQ(CompareVersions(*VersionParts(c.a), *VersionParts(c.b)), c.order) << c.a << " " << c.b;
        // Swapping the arguments must flip the sign exactly, so the result is -1, 0 or 1 and not
        // just some negative or positive number.
        EXPECT_EQ(CompareVersions(*VersionParts(c.b), *VersionParts(c.a)), -c.order) << c.b << " " << c.a;
    }
    EXPECT_TRUE(SameVersion("0.1", "0.1.0"));
    EXPECT_FALSE(SameVersion("2.10", "2.1"));
    EXPECT_TRUE(SameVersion("1.4-beta", "1.4-beta"));  // not versions: compared as texts
    EXPECT_FALSE(SameVersion("1.4-beta", "1.4"));
}

TEST_F(UlvaneAdsTest, NamesAreReadInAnyCaseAndUnknownNamesFallBack) {
    UlvaneAds ads;
    ads.adShowMechanism = AdShowMechanism::RoundRobin;
    const json answer = json::parse(R"({
        "ad_show_mechanism": "roundROBIN", "app_open_ad": "nonsense", "app_open_after_inter_status": "1",
        "scenes": [
          { "name": "gameplay", "banner_ad": "FACEBOOK", "banner_ad_size": "largebanner",
            "banner_ad_position": "bottomRight", "interstitial_sequence": ["velmo", "Chartboost", "bogus", 3],
            "failover_interstitial": "x", "rewarded_sequence": ["VELMO"], "failover_rewarded": "velmo",
            "mrec_ad": "admob", "mrec_ad_position": "TopLeft" },
          {},
          "not a placement"
        ] })");
    ApplyServerConfiguration(answer, ads, "1.0");
    EXPECT_EQ(ads.adShowMechanism, AdShowMechanism::RoundRobin);
    EXPECT_EQ(ads.appOpenAd, AppOpenAdNetwork::Admob);
    // The flag is accepted as the text "1" and does not have to be a JSON number.
    EXPECT_TRUE(ads.settings.showAppOpenAdAfterEveryInterstitial);
    // The element that is no object still takes a place in the table, so later placements keep
    // their index.
    ASSERT_EQ(ads.placements.size(), 3u);

    const Placement& p = ads.placements[0];
    EXPECT_EQ(p.name, PlacementName::Gameplay);
    EXPECT_EQ(p.bannerAd, BannerAdNetwork::Facebook);
    EXPECT_EQ(p.bannerAdSize, BannerAdSize::LargeBanner);
    EXPECT_EQ(p.bannerAdPosition, AdPosition::BottomRight);
    // The unknown name and the number 3 each become Admob and are not dropped, so the sequence
    // keeps its length of four and the order of its turns.
    EXPECT_EQ(p.interstitialAdSequence,
              (std::vector{InterstitialAdNetwork::Velmo, InterstitialAdNetwork::Chartboost,
                           InterstitialAdNetwork::Admob, InterstitialAdNetwork::Admob}));
    EXPECT_EQ(p.failOverInterstitialAd, InterstitialAdNetwork::Admob);
    EXPECT_EQ(p.rewardedVideoAdSequence, std::vector{RewardedVideoAdNetwork::Velmo});
    EXPECT_EQ(p.failOverRewardedAd, RewardedVideoAdNetwork::Velmo);
    EXPECT_EQ(p.mrecAd, MRECAdNetwork::Admob);
    EXPECT_EQ(p.mrecAdPosition, AdPosition::TopLeft);
    EXPECT_FALSE(p.allowBannerCollabsible);

    // An element without keys, and one that is no object, take every fallback.
    for (size_t i : {1u, 2u}) {
        const Placement& f = ads.placements[i];
        EXPECT_EQ(f.name, PlacementName::MainMenu);
        EXPECT_EQ(f.bannerAd, BannerAdNetwork::Admob);
        EXPECT_EQ(f.bannerAdSize, BannerAdSize::StandardBanner);
        EXPECT_EQ(f.bannerAdPosition, AdPosition::Top);
        // A missing sequence stays empty, unlike an unknown name inside one, which becomes Admob.
        // The failover below still names a network.
        EXPECT_TRUE(f.interstitialAdSequence.empty());
        EXPECT_EQ(f.failOverInterstitialAd, InterstitialAdNetwork::Admob);
        EXPECT_EQ(f.failOverRewardedAd, RewardedVideoAdNetwork::Admob);
        // The two ad kinds fall back differently: a banner goes to Admob at the top, while the
        // MREC ad has no network and the bottom position.
        EXPECT_EQ(f.mrecAd, MRECAdNetwork::None);
        EXPECT_EQ(f.mrecAdPosition, AdPosition::Bottom);
    }

    // An unreadable mechanism is Priority.
    ApplyServerConfiguration(json{{"ad_show_mechanism", "Fastest"}}, ads, "1.0");
    // The earlier answer had left RoundRobin here, so an unknown name actively overwrites the
    // value. A missing key would have kept it, as the next test shows.
    EXPECT_EQ(ads.adShowMechanism, AdShowMechanism::Priority);
}

TEST_F(UlvaneAdsTest, MissingKeysKeepTheirValuesAndIdsOverwriteOnlyWhatIsSent) {
    UlvaneAds ads;
    // The values set from here on differ from what a fallback would give, so the checks can tell a
    // kept value from one that was reset.
    ads.adShowMechanism = AdShowMechanism::RoundRobin;
    ads.placements = {TwoNetworks()};
    ads.settings.showAppOpenAdAfterEveryInterstitial = true;
    ads.adIds.admobBannerId = "old-banner";
    ads.adIds.admobInterstitialId = "old-inter";
    ads.adIds.velmoAdsGameId = "old-game";
    const json answer = json::parse(R"({
        "app_open_after_inter_status": "often", "scenes": "none",
        "ids": { "Admob": { "ad_unit_banner": "new-banner", "ad_unit_rewarded": 7 },
                 "Velmo": { "app_id": "new-game", "ad_unit_interstitial": "Inter_1" },
                 "Chartboost": "broken",
                 "Facebook": { "app_id": "fb" } } })");
    ApplyServerConfiguration(answer, ads, "1.0");
    EXPECT_EQ(ads.adShowMechanism, AdShowMechanism::RoundRobin);
    // The key is present, but "often" cannot be read as a switch, so the earlier true stays.
    EXPECT_TRUE(ads.settings.showAppOpenAdAfterEveryInterstitial);
    // A text in place of the list leaves the whole placement table as it was; it is not emptied.
    ASSERT_EQ(ads.placements.size(), 1u);
    EXPECT_EQ(ads.placements[0].interstitialAdSequence, TwoNetworks().interstitialAdSequence);
    EXPECT_EQ(ads.adIds.admobBannerId, "new-banner");
    // The Admob section was sent without this key. Ids are merged one by one, so a section does
    // not replace the network's other ids.
    EXPECT_EQ(ads.adIds.admobInterstitialId, "old-inter");
    // The number 7 is not converted to the text "7"; an id has to be sent as a text, and the
    // rejected key is logged.
    EXPECT_EQ(ads.adIds.admobRewardedVideoId, "");
    EXPECT_EQ(ads.adIds.velmoAdsGameId, "new-game");
    EXPECT_EQ(ads.adIds.velmoAdsInterstitialPlacementId, "Inter_1");
    // The broken Chartboost section costs nothing but itself: the ids of the other networks are
    // still taken.
    EXPECT_EQ(ads.adIds.facebookAppId, "fb");
    const auto lines = Log();
    // Each line names the rejected key in quotes with its full path, so a key inside "ids" can be
    // told from one of the same name under another network.
    EXPECT_TRUE(Logged(lines, "\"app_open_after_inter_status\""));
    EXPECT_TRUE(Logged(lines, "\"scenes\""));
    EXPECT_TRUE(Logged(lines, "\"ids.Admob.ad_unit_rewarded\""));
    EXPECT_TRUE(Logged(lines, "\"ids.Chartboost\""));
}
