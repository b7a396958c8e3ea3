/*
 * Holds one scene's ad choices as plain data and pairs each field with its name in kMembers, for
 * code that walks records generically.
 */
#pragma once
// Placement: the ads of one scene of the game, addressed by its index in the facade's table.
#include <tuple>
#include <vector>

#include "UlvaneAds/Scripts/AdEnums.h"
#include "UlvaneAds/Scripts/Utilities/RecordFields.h"

struct Placement {
    PlacementName name = PlacementName::Splash;
    BannerAdNetwork bannerAd = BannerAdNetwork::None;
    BannerAdSize bannerAdSize = BannerAdSize::StandardBanner;
    AdPosition bannerAdPosition = AdPosition::Top;
    bool allowBannerCollabsible = false;
    // Order matters: networks are tried from the front, or one per call under round robin. The
    // list may be empty.
    std::vector<InterstitialAdNetwork> interstitialAdSequence;
    // Tried after the sequence has shown nothing.
    InterstitialAdNetwork failOverInterstitialAd = InterstitialAdNetwork::None;
    std::vector<RewardedVideoAdNetwork> rewardedVideoAdSequence;
    RewardedVideoAdNetwork failOverRewardedAd = RewardedVideoAdNetwork::None;
    MRECAdNetwork mrecAd = MRECAdNetwork::None;
    AdPosition mrecAdPosition = AdPosition::Bottom;

    static constexpr const char* kKind = "placement";
    // A field added above needs an entry here as well, or code that goes through this table will
    // not see it. The strings are the names such code works with, so renaming a member need not
    // change them.
    static constexpr auto kMembers = std::make_tuple(
        RecordMember("name", &Placement::name), RecordMember("bannerAd", &Placement::bannerAd),
        RecordMember("bannerAdSize", &Placement::bannerAdSize),
        RecordMember("bannerAdPosition", &Placement::bannerAdPosition),
        RecordMember("allowBannerCollabsible", &Placement::allowBannerCollabsible),
        RecordMember("interstitialAdSequence", &Placement::interstitialAdSequence),
        RecordMember("failOverInterstitialAd", &Placement::failOverInterstitialAd),
        RecordMember("rewardedVideoAdSequence", &Placement::rewardedVideoAdSequence),
        RecordMember("failOverRewardedAd", &Placement::failOverRewardedAd),
        RecordMember("mrecAd", &Placement::mrecAd),
        RecordMember("mrecAdPosition", &Placement::mrecAdPosition));
};
