#pragma once
// Placement 0 of the play build: an Admob banner at the bottom, interstitials and rewarded ads from
// Admob then Velmo, no failovers.
#include "UlvaneAds/Scripts/Placement.h"

inline Placement TwoNetworks() {
    Placement p;
    p.name = PlacementName::Splash;
    p.bannerAd = BannerAdNetwork::Admob;
    p.bannerAdPosition = AdPosition::Bottom;
    p.interstitialAdSequence = {InterstitialAdNetwork::Admob, InterstitialAdNetwork::Velmo};
    p.rewardedVideoAdSequence = {RewardedVideoAdNetwork::Admob, RewardedVideoAdNetwork::Velmo};
    return p;
}
