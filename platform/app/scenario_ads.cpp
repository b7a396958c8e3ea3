/*
 * Lets a script set up and operate the test ads and read back what happened. The ads command
 * chooses its form by the number of words, turns each word into an enum or a known name and passes
 * the result to TestAds. A word that names nothing ends the command through ScenarioFail. The
 * query commands build JSON and hand it to the print callback.
 */
#include "app/scenario_ads.h"

#include <sstream>
#include <vector>

#include "audio/audio_engine.h"
#include "sdk/sdk_reports.h"
#include "sdk/test_ads.h"

namespace {
std::vector<std::string> Words(const std::string& args) {
    std::istringstream in(args);
    std::vector<std::string> words;
    std::string word;
    while (in >> word) words.push_back(word);
    return words;
}

// ScenarioFail does not return, so no value is needed after it. StateArg and SdkArg are built the
// same way.
AdFormat FormatArg(const std::string& word) {
    if (const auto format = AdFormatFromName(word)) return *format;
    ScenarioFail("unknown ad format \"" + word + "\" (interstitial, rewarded, appopen, banner or mrec)");
}

TestAdState StateArg(const std::string& word) {
    if (const auto state = TestAdStateFromName(word)) return *state;
    ScenarioFail("unknown ad state \"" + word +
                 "\" (ready, none, display-fail, close-early, manual or reward-twice)");
}

// The SDK names a script may give; their stand-ins read the test-ad script under these names.
const std::string& SdkArg(const std::string& word) {
    // The match is exact, case included. The returned reference points into this static list, so
    // it stays valid when word is gone.
    static const std::vector<std::string> known = {"Max", "Admob", "Velmo", "SolarEngine"};
    for (const std::string& name : known) {
        if (name == word) return name;
    }
    ScenarioFail("unknown ad network \"" + word + "\" (Admob, Velmo, Max or SolarEngine)");
}

// The first shown ad view of a format on screen, else the last one created.
Json DescribeView(AdFormat format) {
    const AdView* pick = nullptr;
    // pick points into this local copy and is read after the loop, so the list must live as long
    // as the function.
    const std::vector<AdView> views = TestAds::AdViews();
    for (const AdView& v : views) {
        if (v.format != format) continue;
        if (v.loaded && v.shown) {
            pick = &v;
            break;
        }
        // Until a shown view turns up, pick moves on to each later view of the format. With A
        // hidden, B shown and C hidden the result is B; without B it is C.
        pick = &v;
    }
    if (!pick) return Json{{"shown", false}, {"position", nullptr}, {"network", nullptr}};
    return Json{{"shown", pick->loaded && pick->shown},
                {"position", AdViewPositionName(pick->position)},
                {"network", pick->network}};
}
}  // namespace

Json DescribeAds() {
    const std::optional<ShowingAd> showing = TestAds::Showing();
    Json calls = Json::array();
    for (const SdkCall& c : TestAds::TakeCalls())
        calls.push_back(Json{{"sdk", c.sdk}, {"call", c.call}, {"format", c.format}, {"unit", c.unit}});
    // nlohmann reads a braced list as an object when each element is a pair that starts with a
    // string; that is how the inner object ends up under "ads".
    return Json{{"ads",
                 {{"showing", showing ? Json(AdFormatName(showing->format)) : Json(nullptr)},
                  {"network", showing ? Json(showing->network) : Json(nullptr)},
                  {"banner", DescribeView(AdFormat::Banner)},
                  {"mrec", DescribeView(AdFormat::Mrec)},
                  {"soundPaused", AudioEngine::paused()},
                  {"calls", calls}}}};
}

void AddAdCommands(ScenarioPlayer::CommandTable& commands, std::function<void(const Json&)> print) {
    commands["ads"] = [](const std::string& args) {
        const std::vector<std::string> w = Words(args);
        // Both words go to Close, which gets true for finish and false for close.
        if (w.size() == 1 && (w[0] == "close" || w[0] == "finish")) {
            if (!TestAds::Close(w[0] == "finish")) ScenarioFail("ads " + w[0] + ": no ad is on screen");
        } else if (w.size() == 1 && w[0] == "reward") {
            if (!TestAds::Reward()) ScenarioFail("ads reward: no rewarded ad is on screen");
        } else if (w.size() == 1 && w[0] == "click") {
            if (!TestAds::Click()) ScenarioFail("ads click: no ad is on screen");
        } else if (w.size() == 2) {
            TestAds::SetState(FormatArg(w[0]), StateArg(w[1]));
        } else if (w.size() == 3 && w[0] == "init") {
            // This form is tested before the general three-word one, which would take "init" for a
            // network name and fail in SdkArg.
            const auto outcome = TestInitOutcomeFromName(w[2]);
            if (!outcome) ScenarioFail("unknown init outcome \"" + w[2] + "\" (complete, fail or throw)");
            TestAds::SetInitOutcome(SdkArg(w[1]), *outcome);
        } else if (w.size() == 3) {
            // C++ leaves the order in which arguments are evaluated open, so with two wrong words
            // either one may be named in the message.
            TestAds::SetState(SdkArg(w[0]), FormatArg(w[1]), StateArg(w[2]));
        } else {
            ScenarioFail(
                "ads takes FORMAT STATE, NETWORK FORMAT STATE, init SDK OUTCOME, close, finish, reward or "
                "click");
        }
    };
    // print is captured by value, because the handler runs long after AddAdCommands has returned.
    commands["ads?"] = [print](const std::string&) { print(DescribeAds()); };
    commands["reports"] = [print](const std::string&) {
        Json reports = Json::array();
        for (const nlohmann::ordered_json& r : SdkReports::Take()) reports.push_back(r);
        print(Json{{"reports", reports}});
    };
}
