/*
 * Reads the ad server's JSON answer and writes what it can into the facade's fields.
 * ApplyServerConfiguration, at the end, drives the rest: single values go through ReadKey with a
 * small reader that returns an optional, enumerations through ReadEnum, the placement table
 * through ReadPlacement and the network ids through ReadIds. A value of the wrong kind is logged
 * and then either skipped or replaced by a fallback, so one bad key does not stop the keys after
 * it. The state changed is all in the UlvaneAds object passed in.
 */
#include "UlvaneAds/Scripts/ServerConfiguration.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "UlvaneAds/Scripts/HideDecision.h"
#include "UlvaneAds/Scripts/UlvaneAds.h"
#include "UlvaneAds/Scripts/VersionText.h"
#include "core/float_text.h"
#include "core/log.h"

using nlohmann::json;

namespace {

// Logs a value that was found but cannot be used. `what` finishes the sentence after "not", so
// callers pass a phrase such as "an integer".
void Unreadable(const std::string& key, const json& value, const std::string& what) {
    Debug::LogError("UlvaneAds: ad server key \"" + key + "\" holds " + value.dump() + ", not " + what +
                    "; it is ignored");
}

// The result is a view into `text`, so the string behind it must outlive it. A text of blanks
// alone gives an empty view.
std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// A whole number, given as a JSON number or as its decimal text.
std::optional<int> ReadInt(const json& value) {
    // Unsigned values are taken first because is_number_integer is true for them as well: read as
    // int64_t, 18446744073709551615 would turn into -1 and pass the range check below.
    if (value.is_number_unsigned()) {
        const auto n = value.get<uint64_t>();
        if (n > static_cast<uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(n);
    }
    if (value.is_number_integer()) {
        const auto n = value.get<int64_t>();
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(n);
    }
    // A JSON float such as 1.0 ends here with no value, as do booleans and containers.
    if (!value.is_string()) return std::nullopt;
    const std::string_view text = Trimmed(value.get_ref<const std::string&>());
    int n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The whole text must be used up: "12" gives 12, while "12a" stops at the letter and "1.5" at
    // the point, and both are refused. from_chars takes no leading plus sign, so "+1" is refused
    // too.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return n;
}

// "serving_affected_version": a JSON number, or a text holding a decimal number ("2.0", "-1") or a
// version ("0.1.0"). `number` says whether it is above 0 (a version is when any of its numbers is);
// `text` is the text given, or a JSON number printed.
struct AffectedVersion {
    double number = 0;
    // Set only for a JSON number; it tells IsAppVersion to try comparing by value before comparing
    // as versions.
    bool jsonNumber = false;
    std::string text;
};

std::optional<double> PlainNumber(std::string_view text) {
    text = Trimmed(text);
    double n = 0;
    if (text.empty() || !FiniteDoubleFromText(text, n)) return std::nullopt;
    return n;
}

std::optional<AffectedVersion> ReadAffectedVersion(const json& value) {
    if (value.is_number()) {
        const double n = value.get<double>();
        if (!std::isfinite(n)) return std::nullopt;
        return AffectedVersion{n, true, value.dump()};
    }
    if (!value.is_string()) return std::nullopt;
    const std::string text(Trimmed(value.get_ref<const std::string&>()));
    // The plain number is tried first so that a text such as "-1" keeps its sign. "0.1.0" goes on
    // to VersionParts and gets the number 1.0, since one of its parts is above 0; that 1.0 is only
    // a mark, and the version itself stays in `text`.
    if (const auto n = PlainNumber(text)) return AffectedVersion{*n, false, text};
    if (const auto parts = VersionParts(text))
        return AffectedVersion{CompareVersions(*parts, {0}) > 0 ? 1.0 : 0.0, false, text};
    return std::nullopt;
}

// Whether the affected version is the running app's: a JSON number equals the app's version read as a
// number (2.10 and "2.10"); texts, and a number against a version such as "0.1.0", compare as
// versions, number by number.
bool IsAppVersion(const AffectedVersion& version, const std::string& appVersion) {
    // A JSON number does not keep its trailing zeros: 2.10 is printed as 2.1, and as versions 2.1
    // and "2.10" differ in their second part (1 against 10). Compared by value, both are 2.1 and
    // match.
    if (version.jsonNumber)
        if (const auto app = PlainNumber(appVersion)) return *app == version.number;
    return SameVersion(version.text, appVersion);
}

// An enumeration by name (any case); a missing or unreadable name gives `fallback`, logged when present.
template <class E>
E ReadEnum(const json& object, const char* key, E fallback) {
    auto it = object.find(key);
    // Null counts as missing here, so it gives the fallback without a log line.
    if (it == object.end() || it->is_null()) return fallback;
    if (it->is_string())
        if (auto value = EnumFromName<E>(it->get_ref<const std::string&>())) return *value;
    Debug::LogError("UlvaneAds: ad server key \"" + std::string(key) + "\" holds " + it->dump() + ", not a " +
                    EnumNames<E>::kind + "; " + EnumName(fallback) + " is used");
    return fallback;
}

// Missing, null or not a list gives an empty sequence; the placement's failover network is read
// from its own key and is not affected.
template <class E>
std::vector<E> ReadEnumList(const json& object, const char* key, E fallback) {
    std::vector<E> out;
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return out;
    if (!it->is_array()) {
        Unreadable(key, *it, "a list of network names");
        return out;
    }
    for (const json& element : *it) {
        // ReadEnum looks its value up by key, so each element is wrapped in an object with that
        // one key, which also puts the list's key into the log text. An unreadable name becomes
        // the fallback instead of being dropped: two names, one of them unknown, still give two
        // entries.
        const json holder = {{key, element}};
        out.push_back(ReadEnum<E>(holder, key, fallback));
    }
    return out;
}

Placement ReadPlacement(const json& element) {
    static const json kEmpty = json::object();
    if (!element.is_object()) Unreadable("scenes", element, "a placement object (every value falls back)");
    // An element that is not an object still yields a placement, built from fallbacks alone, so
    // the placements after it keep their scene indexes.
    const json& e = element.is_object() ? element : kEmpty;
    Placement p;
    p.name = ReadEnum(e, "name", PlacementName::MainMenu);
    p.bannerAd = ReadEnum(e, "banner_ad", BannerAdNetwork::Admob);
    p.bannerAdSize = ReadEnum(e, "banner_ad_size", BannerAdSize::StandardBanner);
    p.bannerAdPosition = ReadEnum(e, "banner_ad_position", AdPosition::Top);
    // No key of the answer feeds this, so a table taken from the server has it off for each
    // placement.
    p.allowBannerCollabsible = false;
    p.interstitialAdSequence = ReadEnumList(e, "interstitial_sequence", InterstitialAdNetwork::Admob);
    p.failOverInterstitialAd = ReadEnum(e, "failover_interstitial", InterstitialAdNetwork::Admob);
    p.rewardedVideoAdSequence = ReadEnumList(e, "rewarded_sequence", RewardedVideoAdNetwork::Admob);
    p.failOverRewardedAd = ReadEnum(e, "failover_rewarded", RewardedVideoAdNetwork::Admob);
    p.mrecAd = ReadEnum(e, "mrec_ad", MRECAdNetwork::None);
    p.mrecAdPosition = ReadEnum(e, "mrec_ad_position", AdPosition::Bottom);
    return p;
}

// Overwrites `target` with the text under `key` of `object`, when there is one.
void ReadId(const json& object, const char* network, const char* key, std::string& target) {
    auto it = object.find(key);
    if (it == object.end()) return;
    // Unlike the keys read through ReadKey, a null is logged here; the id already in place stays.
    // An empty text is a text and does overwrite it.
    if (!it->is_string()) {
        Unreadable(std::string("ids.") + network + "." + key, *it, "a text");
        return;
    }
    target = it->get<std::string>();
}

void ReadIds(const json& ids, AdIds& out) {
    if (!ids.is_object()) {
        Unreadable("ids", ids, "an object of networks");
        return;
    }
    struct Key {
        const char* network;
        const char* key;
        // A pointer to member, so the table can be static while `out.*k.target` picks the field in
        // the AdIds being filled.
        std::string AdIds::*target;
    };
    static const Key kKeys[] = {
        {"Admob", "app_id", &AdIds::admobAppId},
        {"Admob", "ad_unit_app_open", &AdIds::admobAppOpenId},
        {"Admob", "ad_unit_banner", &AdIds::admobBannerId},
        {"Admob", "ad_unit_interstitial", &AdIds::admobInterstitialId},
        {"Admob", "ad_unit_rewarded", &AdIds::admobRewardedVideoId},
        {"Admob", "ad_unit_mrec", &AdIds::admobMrecId},
        {"Velmo", "app_id", &AdIds::velmoAdsGameId},
        {"Velmo", "ad_unit_interstitial", &AdIds::velmoAdsInterstitialPlacementId},
        {"Velmo", "ad_unit_rewarded", &AdIds::velmoAdsRewardedPlacementId},
        {"Applovin", "sdk_key", &AdIds::applovinSdkKey},
        {"Facebook", "app_id", &AdIds::facebookAppId},
        {"Facebook", "ad_unit_banner", &AdIds::facebookBannerId},
        {"Facebook", "ad_unit_interstitial", &AdIds::facebookInterstitialId},
        {"Facebook", "ad_unit_rewarded", &AdIds::facebookRewardedVideoId},
        {"Chartboost", "app_id", &AdIds::chartboostAppId},
        {"Chartboost", "app_signature", &AdIds::chartboostAppSignature},
    };
    // Going network by network logs a malformed network once, not once for each of its ids, and
    // the other networks are still read.
    for (const char* network : {"Admob", "Velmo", "Applovin", "Facebook", "Chartboost"}) {
        auto it = ids.find(network);
        if (it == ids.end()) continue;
        if (!it->is_object()) {
            Unreadable(std::string("ids.") + network, *it, "an object of ids");
            continue;
        }
        for (const Key& k : kKeys)
            if (std::string_view(k.network) == network) ReadId(*it, network, k.key, out.*k.target);
    }
}

// The value under `key` read by `read`, or nullopt when it is missing or unreadable (logged).
template <class F>
auto ReadKey(const json& answer, const char* key, const char* what, F read) -> decltype(read(answer)) {
    // `read` must return an optional; the decltype only names that type and does not call it.
    // Missing and null are silent, and only a value that `read` turns down is logged.
    auto it = answer.find(key);
    if (it == answer.end() || it->is_null()) return std::nullopt;
    auto value = read(*it);
    if (!value) Unreadable(key, *it, what);
    return value;
}

}  // namespace

void ApplyServerConfiguration(const json& answer, UlvaneAds& ads, const std::string& appVersion) {
    const std::optional<int> hideAds = ReadKey(answer, "hide_ads", "an integer", ReadInt);
    const std::optional<AffectedVersion> version =
        ReadKey(answer, "serving_affected_version", "a number or a version", ReadAffectedVersion);
    // The two keys act together: a version without "hide_ads" changes nothing. When both are
    // readable the flag is assigned, so an answer can clear it as well as set it.
    if (hideAds) {
        if (version)
            ads.stopShowingAds = HideDecision(*hideAds, version->number, IsAppVersion(*version, appVersion));
        else
            Debug::LogError(
                "UlvaneAds: ad server sent \"hide_ads\" without a readable "
                "\"serving_affected_version\"; the hide switch is ignored");
    }

    // The contains check is what keeps the current value when the key is missing, since ReadEnum
    // would return its fallback. A key present with null does set the fallback.
    if (answer.contains("ad_show_mechanism"))
        ads.adShowMechanism = ReadEnum(answer, "ad_show_mechanism", AdShowMechanism::Priority);
    if (answer.contains("app_open_ad"))
        ads.appOpenAd = ReadEnum(answer, "app_open_ad", AppOpenAdNetwork::Admob);
    if (const auto status = ReadKey(answer, "app_open_after_inter_status", "an integer", ReadInt))
        ads.settings.showAppOpenAdAfterEveryInterstitial = *status != 0;

    if (auto it = answer.find("scenes"); it != answer.end() && !it->is_null()) {
        if (it->is_array()) {
            // The table is replaced as a whole, and only once the value is known to be a list, so
            // a malformed one leaves the old table standing. An empty list empties it.
            ads.placements.clear();
            for (const json& element : *it) ads.placements.push_back(ReadPlacement(element));
        } else {
            Unreadable("scenes", *it, "a list of placements");
        }
    }
    // Ids are merged, not replaced: those the answer does not name keep their values.
    if (auto it = answer.find("ids"); it != answer.end() && !it->is_null()) ReadIds(*it, ads.adIds);
}
