/*
 * Keeps the ids as plain strings and lists them a second time in a compile-time table of names and
 * member pointers, through which generic code can reach a field by its text name.
 */
#pragma once
// AdIds: the app and ad unit ids of every network the framework knows.
#include <string>
#include <tuple>

#include "UlvaneAds/Scripts/Utilities/RecordFields.h"

// A plain aggregate: the strings start empty, and nothing here checks what is put into them.
struct AdIds {
    std::string admobAppId;
    std::string admobAppOpenId;
    std::string admobBannerId;
    std::string admobInterstitialId;
    std::string admobRewardedVideoId;
    std::string admobMrecId;
    std::string velmoAdsGameId;
    std::string velmoAdsInterstitialPlacementId;
    std::string velmoAdsRewardedPlacementId;
    std::string applovinSdkKey;
    std::string facebookAppId;
    std::string facebookBannerId;
    std::string facebookInterstitialId;
    std::string facebookRewardedVideoId;
    std::string facebookMrecId;
    std::string chartboostAppId;
    std::string chartboostAppSignature;

    static constexpr const char* kKind = "ad ids";
    // Built from pointers to members, not from values, so one table serves every AdIds object. It
    // stands below the fields because its initializer needs them declared. A field added without
    // an entry still compiles but is absent from the table, and renaming a field does not change
    // its quoted name.
    static constexpr auto kMembers = std::make_tuple(
        RecordMember("admobAppId", &AdIds::admobAppId),
        RecordMember("admobAppOpenId", &AdIds::admobAppOpenId),
        RecordMember("admobBannerId", &AdIds::admobBannerId),
        RecordMember("admobInterstitialId", &AdIds::admobInterstitialId),
        RecordMember("admobRewardedVideoId", &AdIds::admobRewardedVideoId),
        RecordMember("admobMrecId", &AdIds::admobMrecId),
        RecordMember("velmoAdsGameId", &AdIds::velmoAdsGameId),
        RecordMember("velmoAdsInterstitialPlacementId", &AdIds::velmoAdsInterstitialPlacementId),
        RecordMember("velmoAdsRewardedPlacementId", &AdIds::velmoAdsRewardedPlacementId),
        RecordMember("applovinSdkKey", &AdIds::applovinSdkKey),
        RecordMember("facebookAppId", &AdIds::facebookAppId),
        RecordMember("facebookBannerId", &AdIds::facebookBannerId),
        RecordMember("facebookInterstitialId", &AdIds::facebookInterstitialId),
        RecordMember("facebookRewardedVideoId", &AdIds::facebookRewardedVideoId),
        RecordMember("facebookMrecId", &AdIds::facebookMrecId),
        RecordMember("chartboostAppId", &AdIds::chartboostAppId),
        RecordMember("chartboostAppSignature", &AdIds::chartboostAppSignature));
};
