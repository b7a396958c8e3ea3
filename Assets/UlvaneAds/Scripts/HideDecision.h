#pragma once
// Whether the server's "hide_ads" switch stops ads on this app: `hideAds` is the switch, `affectedVersion`
// the "serving_affected_version" as a number and `sameVersion` whether it names the app's version. A version
// of 0 or less means every version: the switch decides alone. A version above 0 turns the switch around for
// the other versions: hiding on that version only, or on every version but it.
bool HideDecision(int hideAds, double affectedVersion, bool sameVersion);
