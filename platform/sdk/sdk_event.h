#pragma once
// SdkEvent<Args...>: an SDK callback list that the game subscribes its handlers to and removes them from
// by token.
//
//   token_ = AdMediationSdk::Interstitial.OnAdLoadedEvent.Add([this](auto& unit, auto& info) { ... });
//   AdMediationSdk::Interstitial.OnAdLoadedEvent.Remove(token_);
//
// Raising calls the handlers present when it began, in subscription order; one removed by an earlier
// handler during the same raise is not called. Main thread only.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

template <class... Args>
class SdkEvent {
  public:
    using Token = uint64_t;  // 0 is never handed out
    using Handler = std::function<void(const Args&...)>;

    Token Add(Handler handler) {
        const Token token = next_++;
        handlers_.push_back({token, std::move(handler)});
        return token;
    }
    void Remove(Token token) {
        std::erase_if(handlers_, [token](const Entry& e) { return e.token == token; });
    }
    void Raise(const Args&... args) {
        const std::vector<Entry> present = handlers_;
        for (const Entry& e : present) {
            if (std::any_of(handlers_.begin(), handlers_.end(),
                            [&](const Entry& h) { return h.token == e.token; }))
                e.handler(args...);
        }
    }
    size_t handlerCount() const { return handlers_.size(); }
    void Clear() { handlers_.clear(); }

  private:
    struct Entry {
        Token token;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    Token next_ = 1;
};
