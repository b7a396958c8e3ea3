// UlvaneAds::SyncApp: the upload of the facade's configuration to the ad server.
#include <chrono>

#include "UlvaneAds/Scripts/UlvaneAds.h"
#include "core/log.h"
#include "net/web_client.h"

namespace {
constexpr std::chrono::milliseconds kSyncTimeout{4000};
}

// Picks the server by the same rule as the start-up fetch and sends nothing when there is none.
// The fields are read as they stand now, so changes made since the scene loaded are uploaded too.
void UlvaneAds::SyncApp() {
    std::string why;
    const std::string base = ServerBaseUrl(why);
    if (base.empty()) {
        Debug::Log(why);
        return;
    }
    // The scene's own field texts: enumerations by name, records as objects.
    Json data = Json::object();
    data["appName"] = appName;
    data["bundleIdentifier"] = bundleIdentifier;
    data["appleId"] = appleId;
    data["platform"] = FieldJson(platform);
    data["adShowMechanism"] = FieldJson(adShowMechanism);
    data["stopShowingAds"] = stopShowingAds;
    data["useTestAds"] = useTestAds;
    data["appOpenAd"] = FieldJson(appOpenAd);
    data["placements"] = FieldJson(placements);
    data["settings"] = FieldJson(settings);
    data["adIds"] = FieldJson(adIds);
    // The whole object travels as JSON text in one form field, "data".
    const WebResponse r =
        WebClient::PostForm(base + "/api/push-app-data.php", {{"data", data.dump()}}, kSyncTimeout);
    if (!r.error.empty()) {
        Debug::Log("ERROR: Couldn't sync the app. " + r.error);
        return;
    }
    // An answer with a failing status can arrive without a transport error, so it is tested
    // separately, and its body is logged with it.
    if (!r.succeeded()) {
        Debug::Log("ERROR: Couldn't sync the app. HTTP status " + std::to_string(r.status) + ": " + r.body);
        return;
    }
    Debug::Log(r.body);
}
