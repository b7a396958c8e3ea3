/*
 * A repeating one-second callback counts an integer down, scales the node near the end and
 * requests an interstitial at zero; the reset there keeps the cycle going on the same repeating
 * call.
 */
#include "ADLoading.h"

#include <string>

#include "UlvaneAds/Scripts/UlvaneAds.h"
#include "core/random.h"
#include "core/reflection.h"
#include "ui/text.h"

BD_REGISTER_COMPONENT(ADLoading) {
    r.Field("Timer", &ADLoading::Timer);
    r.Field("Seconds", &ADLoading::Seconds);
    r.Method("Clock", &ADLoading::Clock);
}

void ADLoading::Start() {
    Seconds = Random::RangeInclusive(30, 39);
    InvokeRepeating("Clock", 1.0f, 1.0f);
}

void ADLoading::Clock() {
    Seconds = Seconds - 1;
    if (Text* label = Timer ? Timer->GetComponent<Text>() : nullptr) label->text = std::to_string(Seconds);
    // Only the ticks that leave 3, 2, 1 or 0 get past this.
    if (Seconds > 3) return;

    transform()->SetLocalScale(Vector3(1, 1, 1));
    if (Seconds == 0) {
        UlvaneAds::Instance()->ShowInterstitial(0);
        transform()->SetLocalScale(Vector3(0, 0, 0));
        Seconds = Random::RangeInclusive(50, 59);
    }
}
