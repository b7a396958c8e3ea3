#pragma once
// Signal: an event without arguments that code subscribes to and unsubscribes from, such as the ad
// framework's static "ad shown" events.
//
//   token_ = UlvaneAds::OnInterstitialAdShown.Add([this] { SkipNextAppOpenAdShowCall(); });
//   UlvaneAds::OnInterstitialAdShown.Remove(token_);
//
// Raising calls the subscribers present when it began, in subscription order; a subscriber removed by
// an earlier one during the same raise is not called. Main thread only.
#include <cstdint>
#include <functional>
#include <vector>

class Signal {
  public:
    using Token = uint64_t;  // 0 is never handed out, so it can mean "not subscribed"

    Token Add(std::function<void()> call);
    // Removing a token that is not subscribed (or 0) does nothing.
    void Remove(Token token);
    void Invoke();
    bool HasSubscribers() const { return !calls_.empty(); }
    size_t subscriberCount() const { return calls_.size(); }

  private:
    struct Call {
        Token token;
        std::function<void()> fn;
    };
    std::vector<Call> calls_;
    Token next_ = 1;
};
