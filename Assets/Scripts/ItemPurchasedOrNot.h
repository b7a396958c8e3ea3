#pragma once
// ItemPurchasedOrNot: when its scene starts, unlocks the item buttons of its panel that were bought
// with gems or unlocked by an ad in an earlier visit. An item button's child 1 is its lock overlay.
#include <vector>

#include "core/component.h"
#include "core/game_object.h"
#include "core/ref.h"

class ItemPurchasedOrNot : public Component {
  public:
    std::vector<Ref<GameObject>> Items;  // the item buttons that may be locked

    void Start() override;
};
