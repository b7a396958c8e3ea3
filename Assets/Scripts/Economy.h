#pragma once
// Economy: the gem purchase of a locked item. It sits on the item button's lock overlay, whose child 1
// shows the price in gems; tapping the overlay runs Demand. When the balance suffices the item is
// unlocked for good, otherwise the play scene's not-enough-gems popup opens for this overlay.
#include <optional>

#include "core/component.h"
#include "core/game_object.h"
#include "core/ref.h"

class Economy : public Component {
  public:
    Ref<GameObject> purchaseItem;  // the lock overlay; its parent is the item button
    int cost = 0;                  // the price read at the last tap
    int TotalGems = 0;             // the balance when the scene started, then after each purchase

    void Start() override;
    void Demand();

  private:
    // The price label of purchaseItem as a whole number; nullopt (logged) when it holds none.
    std::optional<int> ReadPrice() const;
};
