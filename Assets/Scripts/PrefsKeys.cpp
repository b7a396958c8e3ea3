/*
 * Typed access to the persistent store: each key object turns its own name into one PlayerPrefs
 * call, and the item functions build their key from the item's name. Writes stay unflushed unless
 * the key has flushAfterWrite set.
 */
#include "Scripts/PrefsKeys.h"

#include "core/log.h"
#include "storage/player_prefs.h"

namespace PrefsKeys {
namespace {
// An item named "rock" gives "rock_purchased", while its ad unlock uses plain "rock", so the two
// records never share a key.
std::string PurchasedKey(std::string_view item) {
    return std::string(item) + "_purchased";
}
}  // namespace

int IntKey::Get() const {
    return PlayerPrefs::GetInt(std::string(key), absent);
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
    if (const auto stored = Read()) return *stored;
    Debug::LogWarning("The stored \"" + std::string(key) + "\" is not a date (\"" +
                      PlayerPrefs::GetString(std::string(key)) + "\"); using the current time");
    return DateTime::Now();
}

// An absent key yields the current time, not an empty result; empty means that text is stored but
// does not parse. Get relies on this to warn about bad text only.
std::optional<DateTime> DateKey::Read() const {
    const std::string name(key);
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

// Matches whole names exactly, so "Music" is reserved and "Music2" is not. A key added to the
// header's table must be added here too.
bool IsReserved(std::string_view name) {
    const std::string_view keys[] = {GemsTotal.key,  PlayerName.key,  Once.key,        Volume.key,
                                     Music.key,      Sound.key,       SpinOneTime.key, SpinFlag.key,
                                     SavedDate.key,  ButtonCheck.key, DailySpin.key,   ad_variable.key,
                                     REMOVE_ADS.key, cn.key,          adss.key,        KEY2.key};
    for (std::string_view key : keys)
        if (name == key) return true;
    return name.ends_with("_purchased");
}
}  // namespace PrefsKeys
