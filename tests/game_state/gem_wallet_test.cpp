// The wallet's one operation: it adds and spends exactly, and stops at the ends of the whole numbers
// the store keeps instead of wrapping round.
#include <climits>

#include "Scripts/GemWallet.h"
#include "Scripts/PrefsKeys.h"
#include "game_state_fixture.h"

namespace {
class GemWalletTest : public GameStateTest {};

TEST_F(GemWalletTest, AddsExactlyAndStopsAtTheEndsWithALogLine) {
    struct Case {
        int before, gems, after;
        bool logged;
    };
    for (const Case& c :
         {Case{1000, 500, 1500, false}, Case{150, -150, 0, false}, Case{INT_MAX - 200, 200, INT_MAX, false},
          Case{2147483600, 200, INT_MAX, true}, Case{INT_MAX, 1, INT_MAX, true},
          Case{INT_MIN + 10, -100, INT_MIN, true}, Case{-5, INT_MAX, INT_MAX - 5, false}}) {
        SCOPED_TRACE(std::to_string(c.before) + " + " + std::to_string(c.gems));
        PrefsKeys::GemsTotal.Set(c.before);
        Log();
        EXPECT_EQ(GemWallet::Add(c.gems), c.after);
        EXPECT_EQ(PrefsKeys::GemsTotal.Get(), c.after);
        EXPECT_EQ(Logged(Log(), "beyond what the wallet holds"), c.logged);
    }
}
}  // namespace
