#pragma once
// WatchAds: the watch-ad lock of item buttons in the play scene. Its lock control is child 1 of the
// item button (where a priced item has its gem lock); a rewarded ad unlocks the item for good under
// the key named like the item, which the panel's unlock reads when the scene starts again. Only the
// item tapped last is pending. An item named like a key that means something else to the game
// ("GemsTotal", "SpinFlag", an "<item>_purchased" key, ...) is refused with a log line: its ad would
// overwrite that key.
#include "core/component.h"
#include "core/game_object.h"
#include "core/ref.h"

class WatchAds : public Component {
  public:
    Ref<GameObject> obj;  // the item button whose unlock is pending

    void ShowRewardedVideo();
    // The rewarded ad's action: the pending item is unlocked.
    void CompleteMethod();
};
