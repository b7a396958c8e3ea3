#pragma once
// WatchAdsToWinCoins: the offer popup beside the main menu's gem counter: a rewarded ad for 500 gems.
// "+" opens it, "Yes" shrinks the card and asks for the ad, "No" closes it. The popup closes as its
// card shrinks, ad or no ad, so that no invisible panel is left to swallow taps; the gems come when
// the ad grants its reward.
#include "core/component.h"
#include "core/game_object.h"
#include "core/ref.h"
#include "core/routine.h"

class WatchAdsToWinCoins : public Component {
  public:
    Ref<GameObject> watchAdsPanel;  // the popup; child 0 the card
    Ref<GameObject> gembar;         // child 1 the gem count text

    void WatchAdToWin();
    void Yes();
    Routine No();
    // The rewarded ad's action: 500 gems, counted up on the gem counter.
    void CompleteMethod();

  private:
    void ShrinkCard();
    // Hides the popup once its card has shrunk away.
    Routine HideAfterShrink();
};
