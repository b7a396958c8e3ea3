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
    const std::string name(key);
    if (!PlayerPrefs::HasKey(name)) return DateTime::Now();
    const std::string text = PlayerPrefs::GetString(name);
    if (const auto parsed = DateTime::Parse(text)) return *parsed;
    Debug::LogWarning("The stored \"" + name + "\" is not a date (\"" + text + "\"); using the current time");
    return DateTime::Now();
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
}  // namespace PrefsKeys
