/*
 * Keeps subscribers in the order they were added and calls them in that order, each under a token
 * that Remove takes back.
 */
#include "UlvaneAds/Scripts/Utilities/Signal.h"

#include <algorithm>

Signal::Token Signal::Add(std::function<void()> call) {
    const Token token = next_++;
    calls_.push_back(Call{token, std::move(call)});
    return token;
}

void Signal::Remove(Token token) {
    std::erase_if(calls_, [token](const Call& c) { return c.token == token; });
}

void Signal::Invoke() {
    // Only the tokens are copied, so a subscriber removed during the run is skipped and one added
    // during it waits for the next Invoke.
    std::vector<Token> tokens;
    tokens.reserve(calls_.size());
    for (const Call& c : calls_) tokens.push_back(c.token);
    for (Token token : tokens) {
        auto it =
            std::find_if(calls_.begin(), calls_.end(), [token](const Call& c) { return c.token == token; });
        if (it == calls_.end()) continue;
        auto fn = it->fn;  // a copy: the subscriber may unsubscribe itself while it runs
        fn();
    }
}
