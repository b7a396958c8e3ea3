/*
 * Fills a panel's text, image and button from one entry of a list, chosen by index or at random.
 * Start shows an entry at once and may set a timer that calls ShowAd again. A random pick is
 * stored in adIndexToShow and replaces the index set there.
 */
#include "UlvaneAds/Scripts/Utilities/CrossPrromotionAdHandler.h"

#include "core/log.h"
#include "core/random.h"
#include "core/reflection.h"
#include "services/application.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/text.h"

BD_REGISTER_COMPONENT(CrossPrromotionAdHandler) {
    r.Field("ads", &CrossPrromotionAdHandler::ads);
    r.Field("adIndexToShow", &CrossPrromotionAdHandler::adIndexToShow);
    r.Field("randomShow", &CrossPrromotionAdHandler::randomShow);
    r.Field("shuffleAds", &CrossPrromotionAdHandler::shuffleAds);
    r.Field("shuffleIntervalInSec", &CrossPrromotionAdHandler::shuffleIntervalInSec);
    r.Field("text", &CrossPrromotionAdHandler::text);
    r.Field("image", &CrossPrromotionAdHandler::image);
    r.Field("button", &CrossPrromotionAdHandler::button);
    r.Method("ShowAd", &CrossPrromotionAdHandler::ShowAd);
}

void CrossPrromotionAdHandler::Start() {
    ShowAd();
    if (shuffleAds && shuffleIntervalInSec > 0)
        InvokeRepeating("ShowAd", shuffleIntervalInSec, shuffleIntervalInSec);
}

void CrossPrromotionAdHandler::ShowAd() {
    if (ads.empty()) {
        Debug::LogError("CrossPrromotionAdHandler: no cross-promotion entries to show");
        return;
    }
    // Both ends are included, so 3 entries give 0 to 2; the empty list has to be ruled out before
    // this.
    if (randomShow) adIndexToShow = Random::RangeInclusive(0, static_cast<int>(ads.size()) - 1);
    if (adIndexToShow < 0 || static_cast<size_t>(adIndexToShow) >= ads.size()) {
        Debug::LogError("CrossPrromotionAdHandler: entry " + std::to_string(adIndexToShow) +
                        " is outside the " + std::to_string(ads.size()) + " entries");
        return;
    }
    const CrossPromotionAd& ad = ads[adIndexToShow];
    if (text) text->text = ad.appName;
    if (image) image->sprite = ad.icon;
    if (button) {
        // Without this, each showing would add a listener and one tap would open the earlier
        // entries' links too. The new listener holds its own copy of the url.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([url = ad.url] { Application::OpenURL(url); }, "OpenURL");
    }
}
