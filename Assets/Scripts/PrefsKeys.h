#pragma once
// Every key the game keeps in the persistent store, with its type and the value it reads as while
// absent. Game code reaches the store only through these:
//
//   if (PrefsKeys::ItemPurchased(item->name())) ...
//
// Values are written at once; only "REMOVE_ADS" is flushed right after its write. The balance
// "GemsTotal" changes only through GemWallet::Add; a change of several keys together goes in one
// PlayerPrefs::Transaction.
#include <optional>
#include <string>
#include <string_view>

#include "services/date_time.h"

namespace PrefsKeys {

struct IntKey {
    std::string_view key;
    int absent = 0;  // what Get returns while the key was never written (or holds a text: logged)
    bool flushAfterWrite = false;

    int Get() const;
    void Set(int value) const;
};

struct TextKey {
    std::string_view key;  // absent reads as the empty text

    std::string Get() const;
    void Set(const std::string& value) const;
};

// A moment, stored as the platform's default date-and-time text. Absent reads as the current time; a
// text that does not parse as a date is logged and read as the current time too (Get), or reported
// as nothing (Read).
struct DateKey {
    std::string_view key;

    DateTime Get() const;
    std::optional<DateTime> Read() const;
    void Set(const DateTime& value) const;
};

// A key whose presence alone means something.
struct PresenceKey {
    std::string_view key;

    bool Present() const;
};

inline constexpr IntKey GemsTotal{"GemsTotal"};             // the gem balance
inline constexpr TextKey PlayerName{"PlayerName"};          // the player's name
inline constexpr IntKey Once{"Once"};                       // 1 once the default name has been stored
inline constexpr IntKey Volume{"Volume"};                   // music toggle: 1 music off, 0 music on
inline constexpr IntKey Music{"Music", 1};                  // music allowed when not 0
inline constexpr IntKey Sound{"Sound", 1};                  // sound effects allowed when not 0
inline constexpr IntKey SpinOneTime{"SpinOneTime"};         // 1 after the first fortune-wheel spin ever
inline constexpr IntKey SpinFlag{"SpinFlag"};               // 1 after the first spin
inline constexpr DateKey SavedDate{"SavedDate"};            // when the next free spin is due
inline constexpr IntKey ButtonCheck{"ButtonCheck"};         // 1 while the next free spin lies in the future
inline constexpr PresenceKey DailySpin{"DailySpin"};        // while absent the spin popup may open
inline constexpr IntKey ad_variable{"ad_variable"};         // loading-overlay runs, paces interstitials
inline constexpr IntKey REMOVE_ADS{"REMOVE_ADS", 0, true};  // 1: only rewarded ads remain
inline constexpr IntKey cn{"cn"};                           // taps on the rewarded-ad icon
inline constexpr IntKey adss{"adss"};                       // mini-game choices
inline constexpr IntKey KEY2{"KEY2"};                       // set to 1 by the logo intro

// An item button's node name is the item's name. An item is unlocked for good when "<item>_purchased"
// holds 1 (bought with gems or through the unlock-for-ever ad), or when the key named like the item
// holds 1 (its own watch-ad button).
bool ItemPurchased(std::string_view item);
void SetItemPurchased(std::string_view item);
bool ItemUnlockedByAd(std::string_view item);
void SetItemUnlockedByAd(std::string_view item);
// True for a key of the table above or an "<item>_purchased" key: a name the ad unlock of an item
// must not write, as it means something else to the game.
bool IsReserved(std::string_view name);

}  // namespace PrefsKeys
