#pragma once
// Applying the ad server's answer to the facade. Every key is optional and a missing key leaves its
// value as it was; a value that cannot be read is logged and counts as missing; an enumeration name
// that cannot be read takes the key's fallback (logged). See the README for the keys.
#include <string>

#include <nlohmann/json.hpp>

class UlvaneAds;

// `appVersion` is the running app's version text, compared with "serving_affected_version".
void ApplyServerConfiguration(const nlohmann::json& answer, UlvaneAds& ads, const std::string& appVersion);
