/*
 * Fixes the choices the ad code works with as 32-bit enumerations, and gives each an EnumNames
 * specialization that ties its values to text. Each items table pairs a value with its spelling,
 * so a lookup can go either way; the Admob adapter goes through the names to turn an AdPosition
 * into the SDK's own position. The kind text describes the accepted names in words. Nothing links
 * an enumerator to its table row, so a new value needs both.
 */
#pragma once
// The ad framework's enumerations. Scene files name their values exactly as written here; the ad
// server's configuration names them without regard to case (EnumFromName).
#include <cstdint>

#include "ui/enum_field.h"

// The numbers are written out here and in the enumerations below, so moving a line does not change
// a value. Inserting or renumbering one does, for whatever has stored the number.
enum class Platform : int32_t { Google = 0, Apple = 1 };
enum class AdShowMechanism : int32_t { Priority = 0, RoundRobin = 1 };
enum class PlacementName : int32_t {
    Splash = 0,
    MainMenu = 1,
    LevelSelection = 2,
    PlayerSelection = 3,
    Gameplay = 4,
    Loading = 5,
    ExtraScene1 = 6,
    ExtraScene2 = 7,
    ExtraScene3 = 8,
};
// Network numbers differ between formats: Applovin is 2 here but 4 for interstitial and rewarded
// ads, and Facebook is 3 here but 5 there. Convert by name, not by casting the number.
enum class BannerAdNetwork : int32_t { None = 0, Admob = 1, Applovin = 2, Facebook = 3 };
// The Admob adapter's SizeOf has a case for each of these; a size added here without one there
// would come out as a standard banner.
enum class BannerAdSize : int32_t { StandardBanner = 0, AdaptiveBanner = 1, LargeBanner = 2 };
// The top row is 0 to 2 and the bottom row 3 to 5, each in the order centre, left, right, so
// BottomLeft (4) is TopLeft (1) plus 3.
enum class AdPosition : int32_t {
    Top = 0,
    TopLeft = 1,
    TopRight = 2,
    Bottom = 3,
    BottomLeft = 4,
    BottomRight = 5
};
enum class InterstitialAdNetwork : int32_t {
    None = 0,
    Admob = 1,
    Velmo = 2,
    Chartboost = 3,
    Applovin = 4,
    Facebook = 5
};
// The values equal those of InterstitialAdNetwork, but the separate type stops one from being
// passed where the other is expected.
enum class RewardedVideoAdNetwork : int32_t {
    None = 0,
    Admob = 1,
    Velmo = 2,
    Chartboost = 3,
    Applovin = 4,
    Facebook = 5
};
// None is 0 in each network enumeration, so a zero-initialised network field means no network.
enum class AppOpenAdNetwork : int32_t { None = 0, Admob = 1 };
enum class MRECAdNetwork : int32_t { None = 0, Admob = 1 };

template <>
struct EnumNames<Platform> {
    static constexpr const char* kind = "platform: \"Google\" or \"Apple\"";
    // A static constexpr member is implicitly inline, so this header can be included in many
    // source files without duplicate definitions.
    static constexpr EnumItem<Platform> items[] = {{Platform::Google, "Google"}, {Platform::Apple, "Apple"}};
};
template <>
struct EnumNames<AdShowMechanism> {
    static constexpr const char* kind = "ad show mechanism: \"Priority\" or \"RoundRobin\"";
    static constexpr EnumItem<AdShowMechanism> items[] = {{AdShowMechanism::Priority, "Priority"},
                                                          {AdShowMechanism::RoundRobin, "RoundRobin"}};
};
template <>
struct EnumNames<PlacementName> {
    // The text shortens the list with dots; the table below holds all nine names.
    static constexpr const char* kind = "placement name (Splash, MainMenu, ..., ExtraScene3)";
    static constexpr EnumItem<PlacementName> items[] = {{PlacementName::Splash, "Splash"},
                                                        {PlacementName::MainMenu, "MainMenu"},
                                                        {PlacementName::LevelSelection, "LevelSelection"},
                                                        {PlacementName::PlayerSelection, "PlayerSelection"},
                                                        {PlacementName::Gameplay, "Gameplay"},
                                                        {PlacementName::Loading, "Loading"},
                                                        {PlacementName::ExtraScene1, "ExtraScene1"},
                                                        {PlacementName::ExtraScene2, "ExtraScene2"},
                                                        {PlacementName::ExtraScene3, "ExtraScene3"}};
};
template <>
struct EnumNames<BannerAdNetwork> {
    static constexpr const char* kind = "banner network: \"None\", \"Admob\", \"Applovin\" or \"Facebook\"";
    static constexpr EnumItem<BannerAdNetwork> items[] = {{BannerAdNetwork::None, "None"},
                                                          {BannerAdNetwork::Admob, "Admob"},
                                                          {BannerAdNetwork::Applovin, "Applovin"},
                                                          {BannerAdNetwork::Facebook, "Facebook"}};
};
template <>
struct EnumNames<BannerAdSize> {
    static constexpr const char* kind =
        "banner size: \"StandardBanner\", \"AdaptiveBanner\" or \"LargeBanner\"";
    static constexpr EnumItem<BannerAdSize> items[] = {{BannerAdSize::StandardBanner, "StandardBanner"},
                                                       {BannerAdSize::AdaptiveBanner, "AdaptiveBanner"},
                                                       {BannerAdSize::LargeBanner, "LargeBanner"}};
};
template <>
struct EnumNames<AdPosition> {
    static constexpr const char* kind =
        "ad position (Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight)";
    // These spellings do more than label: PositionOf in the Admob adapter searches the SDK's table
    // for the same text. A changed spelling here finds no match there, and the banner falls back
    // to Bottom.
    static constexpr EnumItem<AdPosition> items[] = {{AdPosition::Top, "Top"},
                                                     {AdPosition::TopLeft, "TopLeft"},
                                                     {AdPosition::TopRight, "TopRight"},
                                                     {AdPosition::Bottom, "Bottom"},
                                                     {AdPosition::BottomLeft, "BottomLeft"},
                                                     {AdPosition::BottomRight, "BottomRight"}};
};
// Interstitial and rewarded networks share their names.
template <class E>
struct FullScreenNetworkNames {
    // Written against E's own enumerators, so it compiles only for an enumeration that has all
    // six. BannerAdNetwork lacks Velmo and Chartboost and therefore keeps its own table.
    static constexpr EnumItem<E> items[] = {{E::None, "None"},         {E::Admob, "Admob"},
                                            {E::Velmo, "Velmo"},       {E::Chartboost, "Chartboost"},
                                            {E::Applovin, "Applovin"}, {E::Facebook, "Facebook"}};
};
// The table is inherited and only the description is added, so a network added to the shared table
// must exist in both the interstitial and the rewarded enumeration.
template <>
struct EnumNames<InterstitialAdNetwork> : FullScreenNetworkNames<InterstitialAdNetwork> {
    static constexpr const char* kind =
        "interstitial network (None, Admob, Velmo, Chartboost, Applovin, Facebook)";
};
template <>
struct EnumNames<RewardedVideoAdNetwork> : FullScreenNetworkNames<RewardedVideoAdNetwork> {
    static constexpr const char* kind =
        "rewarded network (None, Admob, Velmo, Chartboost, Applovin, Facebook)";
};
template <>
struct EnumNames<AppOpenAdNetwork> {
    static constexpr const char* kind = "app-open network: \"None\" or \"Admob\"";
    static constexpr EnumItem<AppOpenAdNetwork> items[] = {{AppOpenAdNetwork::None, "None"},
                                                           {AppOpenAdNetwork::Admob, "Admob"}};
};
template <>
struct EnumNames<MRECAdNetwork> {
    static constexpr const char* kind = "MREC network: \"None\" or \"Admob\"";
    static constexpr EnumItem<MRECAdNetwork> items[] = {{MRECAdNetwork::None, "None"},
                                                        {MRECAdNetwork::Admob, "Admob"}};
};
