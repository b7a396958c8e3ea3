/*
 * Turns a tap on a lock into a pending item, and the ad's callback into a stored unlock.
 * ShowRewardedVideo puts the item in obj before it asks for the ad; CompleteMethod takes no
 * argument, so obj is the one link between the two.
 */
#include "Scripts/WatchAds.h"

#include "Scripts/DressUp_Scene_Rig.h"
#include "Scripts/MaxMediationManager.h"
#include "Scripts/PrefsKeys.h"
#include "core/log.h"
#include "core/reflection.h"
#include "core/transform.h"
#include "ui/button.h"
#include "ui/event_system.h"

BD_REGISTER_COMPONENT(WatchAds) {
    r.Field("obj", &WatchAds::obj);
    r.Method("ShowRewardedVideo", &WatchAds::ShowRewardedVideo);
    r.Method("CompleteMethod", &WatchAds::CompleteMethod);
}

void WatchAds::ShowRewardedVideo() {
    GameObject* control = EventSystem::current()->currentSelectedGameObject();
    // The tapped control is the lock itself; its parent is the item button, whose name becomes the
    // key.
    Transform* item = control ? control->transform()->parent() : nullptr;
    if (!item) {
        Debug::LogWarning("WatchAds: the tapped lock has no item button above it; no ad is asked for");
        return;
    }
    if (PrefsKeys::IsReserved(item->gameObject()->name())) {
        Debug::LogError("WatchAds: the item \"" + item->gameObject()->name() +
                        "\" is named like a key the game keeps for something else; it cannot be unlocked "
                        "by an ad");
        return;
    }
    obj = item->gameObject();
    MaxMediationManager::Instance()->ShowRewardedAd(this, &WatchAds::CompleteMethod);
}

void WatchAds::CompleteMethod() {
    if (!obj) return;
    // Tested again because obj is a registered, public field and can be filled without passing
    // through ShowRewardedVideo.
    if (PrefsKeys::IsReserved(obj->name())) {
        Debug::LogError("WatchAds: the item \"" + obj->name() +
                        "\" is named like a key the game keeps for "
                        "something else; it stays locked");
        return;
    }
    PrefsKeys::SetItemUnlockedByAd(obj->name());
    // The lock control is hidden as well, so the item can be used at once, without a scene
    // restart.
    if (auto* button = obj->GetComponent<Button>()) button->SetEnabled(true);
    DressUpRig::SetActive(DressUpRig::Child(obj, 1), false);
}
