/*
 * When the scene starts, each listed item's node name is looked up in the two stored unlock
 * records, and either record is enough to enable its button and switch off its child 1.
 */
#include "Scripts/ItemPurchasedOrNot.h"

#include "Scripts/PrefsKeys.h"
#include "core/reflection.h"
#include "core/transform.h"
#include "ui/button.h"

BD_REGISTER_COMPONENT(ItemPurchasedOrNot) {
    r.Field("Items", &ItemPurchasedOrNot::Items);
}

void ItemPurchasedOrNot::Start() {
    for (GameObject* item : Items) {
        if (!item) continue;
        const std::string& name = item->name();
        if (!PrefsKeys::ItemPurchased(name) && !PrefsKeys::ItemUnlockedByAd(name)) continue;
        if (auto* button = item->GetComponent<Button>()) button->SetEnabled(true);
        if (Transform* lock = item->transform()->GetChild(1)) lock->gameObject()->SetActive(false);
    }
}
