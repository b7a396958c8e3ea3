/*
 * Turns the typed keys and item names into calls on the persistent store, building each key's text
 * at the call. Reads cope with absent values, and IntKey and DateKey also with values of the wrong
 * form, so callers get something usable. Item unlocks use two key forms, and IsReserved keeps item
 * names from colliding with the fixed keys.
 */
#include "Scripts/PrefsKeys.h"

#include "core/log.h"
#include "storage/player_prefs.h"

namespace PrefsKeys {
namespace {
std::string PurchasedKey(std::string_view item) {
    return std::string(item) + "_purchased";
}
}  // namespace

int IntKey::Get() const {
    const std::string name(key);
    const PrefValue value = PlayerPrefs::Lookup(name);
    // A number is returned as stored, even 0; absent is used only for a missing or non-number
    // value, and only a text is logged.
    if (const int* number = std::get_if<int>(&value)) return *number;
    if (const std::string* text = std::get_if<std::string>(&value)) {
        constexpr size_t kShown = 40;
        Debug::LogWarning("The stored \"" + name + "\" is the text \"" + text->substr(0, kShown) +
                          (text->size() > kShown ? "..." : "") + "\", not a whole number; it reads as " +
                          std::to_string(absent));
    }
    return absent;
}

void IntKey::Set(int value) const {
    PlayerPrefs::SetInt(std::string(key), value);
    if (flushAfterWrite) PlayerPrefs::Save();
}

std::string TextKey::Get() const {
    return PlayerPrefs::GetString(std::string(key));
}

void TextKey::Set(const std::string& value) const {
    PlayerPrefs::SetString(std::string(key), value);
}

DateTime DateKey::Get() const {
    // Read gives the current time for a missing key, so the warning below concerns only a text
    // that does not parse.
    if (const auto stored = Read()) return *stored;
    Debug::LogWarning("The stored \"" + std::string(key) + "\" is not a date (\"" +
                      PlayerPrefs::GetString(std::string(key)) + "\"); using the current time");
    return DateTime::Now();
}

std::optional<DateTime> DateKey::Read() const {
    const std::string name(key);
    // Tested first, so that a key never written is not mistaken for an unreadable date.
    if (!PlayerPrefs::HasKey(name)) return DateTime::Now();
    return DateTime::Parse(PlayerPrefs::GetString(name));
}

void DateKey::Set(const DateTime& value) const {
    PlayerPrefs::SetString(std::string(key), value.ToString());
}

bool PresenceKey::Present() const {
    return PlayerPrefs::HasKey(std::string(key));
}

bool ItemPurchased(std::string_view item) {
    return PlayerPrefs::GetInt(PurchasedKey(item)) == 1;
}

void SetItemPurchased(std::string_view item) {
    PlayerPrefs::SetInt(PurchasedKey(item), 1);
}

bool ItemUnlockedByAd(std::string_view item) {
    return PlayerPrefs::GetInt(std::string(item)) == 1;
}

void SetItemUnlockedByAd(std::string_view item) {
    PlayerPrefs::SetInt(std::string(item), 1);
}

bool IsReserved(std::string_view name) {
    // An item named "Music" would otherwise write its unlock, 1, over the music setting. A new
    // fixed key must be added here by hand.
    const std::string_view keys[] = {GemsTotal.key,  PlayerName.key,  Once.key,        Volume.key,
                                     Music.key,      Sound.key,       SpinOneTime.key, SpinFlag.key,
                                     SavedDate.key,  ButtonCheck.key, DailySpin.key,   ad_variable.key,
                                     REMOVE_ADS.key, cn.key,          adss.key,        KEY2.key};
    for (std::string_view key : keys)
        if (name == key) return true;
    // Catches an item named like another's purchase key: "hat_purchased" would mark "hat" as
    // bought.
    return name.ends_with("_purchased");
}
}  // namespace PrefsKeys
