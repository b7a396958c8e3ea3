/*
 * Combines switch and version: 1 with 2.5 hides ads on 2.5 only.
 */
#include "UlvaneAds/Scripts/HideDecision.h"

bool HideDecision(int hideAds, double affectedVersion, bool sameVersion) {
    const bool hide = hideAds != 0;
    if (affectedVersion <= 0) return hide;
    return sameVersion ? hide : !hide;
}
