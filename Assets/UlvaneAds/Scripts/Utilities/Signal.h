#pragma once
// Signal: a game event without arguments that code subscribes to and unsubscribes from by token, such
// as the ad framework's static "ad shown" events. It is the SDKs' event list without arguments.
//
//   token_ = UlvaneAds::OnInterstitialAdShown.Add([this] { SkipNextAppOpenAdShowCall(); });
//   UlvaneAds::OnInterstitialAdShown.Remove(token_);
#include "sdk/sdk_event.h"

class Signal : public SdkEvent<> {
  public:
    using Token = SdkEvent<>::Token;
    void Invoke() { Raise(); }
    bool HasSubscribers() const { return handlerCount() != 0; }
};
