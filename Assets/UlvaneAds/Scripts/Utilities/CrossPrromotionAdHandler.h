#pragma once
// CrossPrromotionAdHandler: a panel that promotes the studio's other apps. When its scene starts it
// shows one entry of `ads` (its name in `text`, its icon in `image`), or, with `shuffleAds`, a new one
// every `shuffleIntervalInSec` seconds from the start on; tapping `button` opens the entry's link.
//
// With `randomShow` each showing picks a random entry; otherwise `adIndexToShow` is shown. An empty list
// or an index outside it is logged and shows nothing.
#include <string>
#include <tuple>
#include <vector>

#include "UlvaneAds/Scripts/Utilities/RecordFields.h"
#include "core/component.h"
#include "core/ref.h"
#include "resources/resources.h"

class Text;
class Image;
class Button;

struct CrossPromotionAd {
    std::string appName;
    Sprite* icon = nullptr;
    std::string url;

    static constexpr const char* kKind = "cross-promotion entry";
    static constexpr auto kMembers = std::make_tuple(RecordMember("appName", &CrossPromotionAd::appName),
                                                     RecordMember("icon", &CrossPromotionAd::icon),
                                                     RecordMember("url", &CrossPromotionAd::url));
};

class CrossPrromotionAdHandler : public Component {
  public:
    std::vector<CrossPromotionAd> ads;
    int adIndexToShow = 0;
    bool randomShow = false;
    bool shuffleAds = false;
    float shuffleIntervalInSec = 5.0f;
    Ref<Text> text;
    Ref<Image> image;
    Ref<Button> button;

    void Start() override;
    // Shows the entry chosen as described above.
    void ShowAd();
};
