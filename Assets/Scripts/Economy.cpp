/*
 * Turns a tap on a locked item into a gem payment. Demand takes the price from the label's text
 * and weighs it against the stored balance, then either opens the popup or charges the wallet,
 * records the unlock and frees the item's button. The stored gem total decides; TotalGems and the
 * gem bar's text are copies, refreshed after a purchase. An unreadable price or an absent play
 * scene ends the tap before any gems move.
 */
#include "Scripts/Economy.h"

#include <charconv>
#include <string>

#include "Scripts/DressUp_Scene.h"
#include "Scripts/GemWallet.h"
#include "Scripts/PrefsKeys.h"
#include "Scripts/SoundManager.h"
#include "core/log.h"
#include "core/reflection.h"
#include "core/transform.h"
#include "storage/player_prefs.h"
#include "tween/tweener.h"
#include "ui/button.h"
#include "ui/text.h"

BD_REGISTER_COMPONENT(Economy) {
    r.Field("purchaseItem", &Economy::purchaseItem);
    r.Field("cost", &Economy::cost);
    r.Field("TotalGems", &Economy::TotalGems);
    r.Method("Demand", &Economy::Demand);
}

namespace {
// The text of `node`'s child `index`, or null when there is no such child or it has no text.
Text* ChildText(GameObject* node, int index) {
    // Only the upper bound is tested, so the index must not be negative; both callers pass 1.
    if (!node || index >= node->transform()->childCount()) return nullptr;
    return node->transform()->GetChild(index)->gameObject()->GetComponent<Text>();
}

// Surrounding spaces aside, a decimal whole number and nothing else.
std::optional<int> ParseWhole(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return std::nullopt;
    const size_t last = text.find_last_not_of(" \t");
    int value = 0;
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    // from_chars skips no leading spaces, hence the trimming, and stops at the first character
    // that is no digit. " 250 " gives 250, while "250 Gems" stops early and is refused, as is a
    // number too large for an int.
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}
}  // namespace

void Economy::Start() {
    TotalGems = PrefsKeys::GemsTotal.Get();
}

std::optional<int> Economy::ReadPrice() const {
    const Text* label = ChildText(purchaseItem, 1);
    if (!label) {
        Debug::LogError("Economy on \"" + gameObject()->Path() + "\": the lock overlay has no price label");
        return std::nullopt;
    }
    const std::optional<int> price = ParseWhole(label->text);
    if (!price)
        Debug::LogError("Economy on \"" + gameObject()->Path() + "\": the price \"" + label->text +
                        "\" is not a whole number; the item stays locked");
    return price;
}

void Economy::Demand() {
    SoundManager* sound = SoundManager::Instance();
    sound->Play(sound->scoreAchieved);
    const std::optional<int> price = ReadPrice();
    if (!price) return;
    cost = *price;
    DressUp_Scene* scene = DressUp_Scene::instance;
    if (!scene) {
        Debug::LogError("Economy on \"" + gameObject()->Path() + "\": no play scene is running");
        return;
    }
    scene->GetObj = gameObject();

    // Read afresh, since TotalGems may be older than a purchase made through another overlay. A
    // balance equal to the cost is enough and leaves 0.
    const int balance = PrefsKeys::GemsTotal.Get();
    if (balance < cost) {
        if (!scene->notEnoughcoins) return;
        scene->notEnoughcoins->SetActive(true);
        sound->Play(sound->leftIcons);
        if (scene->notEnoughcoins->transform()->childCount() > 0)
            scene->notEnoughcoins->transform()
                ->GetChild(0)
                ->DOScale(Vector3{1, 1, 0}, 0.7f)
                .SetEase(Ease::OutBack);
        return;
    }

    // purchaseItem cannot be null here: ReadPrice found the price label beneath it.
    Transform* itemButton = purchaseItem->transform()->parent();
    {
        PlayerPrefs::Transaction purchase;  // the price and the unlock are stored together, or neither
        TotalGems = GemWallet::Add(-cost);
        // The unlock is kept under the button object's name, so renaming the button loses it and
        // two buttons of one name share it.
        if (itemButton) PrefsKeys::SetItemPurchased(itemButton->gameObject()->name());
    }
    purchaseItem->SetActive(false);
    if (itemButton)
        if (auto* button = itemButton->gameObject()->GetComponent<Button>()) button->SetEnabled(true);
    if (Text* gems = ChildText(scene->gemBar, 1)) gems->text = std::to_string(PrefsKeys::GemsTotal.Get());
}
