/*
 * Reads the stored balance, adds with an overflow check and writes the result back in one call.
 */
#include "Scripts/GemWallet.h"

#include <climits>
#include <string>

#include "Scripts/PrefsKeys.h"
#include "core/log.h"

namespace GemWallet {

int Add(int gems) {
    const int before = PrefsKeys::GemsTotal.Get();
    int after = 0;
    if (__builtin_add_overflow(before, gems, &after)) {
        // A sum of two ints overflows only when both have the same sign, so the sign of gems tells
        // which limit was passed.
        after = gems > 0 ? INT_MAX : INT_MIN;
        Debug::LogWarning(
            "GemWallet: " + std::to_string(before) + (gems > 0 ? " + " : " - ") +
            std::to_string(gems > 0 ? static_cast<long long>(gems) : -static_cast<long long>(gems)) +
            " gems is beyond what the wallet holds; it holds " + std::to_string(after));
    }
    PrefsKeys::GemsTotal.Set(after);
    return after;
}

}  // namespace GemWallet
