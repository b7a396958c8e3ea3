// The ad configuration server over HTTP: serving per bundle id and platform, refusing names that could
// leave the data folder, and storing uploads.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "app_data_folder.h"
#include "net/web_client.h"
#include "running_ad_server.h"

namespace {
using namespace std::chrono_literals;

std::string Fetch(const RunningAdServer& s, const std::string& query, long* status) {
    // The query is appended as it stands, without escaping, so a test can send percent-encoded
    // names such as "%2e%2e" to the server. The request is given up after 2 s.
    const WebResponse r = WebClient::Get(s.base() + "/api/fetch-app-data.php" + query, 2s);
    *status = r.status;
    return r.body;
}

// A file that cannot be opened reads as an empty text, so a comparison with the expected content
// fails instead of throwing.
std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

TEST(AdServer, ServesTheFileOfTheBundleAndPlatform) {
    RunningAdServer s("serve");
    s.Put("com.studio.game", "Google", R"({"hide_ads": "0"})");
    s.Put("com.studio.game", "Apple", R"({"hide_ads": "1"})");
    long status = 0;
    EXPECT_EQ(Fetch(s, "?b_id=com.studio.game&platform=Google", &status), R"({"hide_ads": "0"})");
    EXPECT_EQ(status, 200);
    EXPECT_EQ(Fetch(s, "?b_id=com.studio.game&platform=Apple", &status), R"({"hide_ads": "1"})");
    // A well-formed name without a file is a 404, while a request that lacks a parameter is a 400.
    // The escape test below relies on this difference.
    Fetch(s, "?b_id=com.studio.other&platform=Google", &status);
    EXPECT_EQ(status, 404);
    Fetch(s, "?b_id=com.studio.game", &status);
    EXPECT_EQ(status, 400);
}

TEST(AdServer, NoNameReachesOutsideTheDataFolder) {
    RunningAdServer s("escape");
    // A file beside the data folder that a path escape would serve.
    std::ofstream(s.outside() / "Google.json") << "secret";
    // The folder has to exist for a path through it to resolve: with bundle "x" and platform
    // "../../Google", the file would be data/x/../../Google.json, which is the file beside the
    // data folder.
    std::filesystem::create_directories(s.data() / "x");
    for (const char* bundle :
         {"..", "../data/..", "%2e%2e", "x%2f..", "..%2f..", "/tmp", ".hidden", "a%00b", ""}) {
        long status = 0;
        const std::string body = Fetch(s, std::string("?b_id=") + bundle + "&platform=Google", &status);
        // A 400 and not a 404 means the name itself was refused, not that a file was looked for
        // and missed.
        EXPECT_EQ(status, 400) << bundle;
        EXPECT_EQ(body.find("secret"), std::string::npos) << bundle;
    }
    long status = 0;
    Fetch(s, "?b_id=x&platform=..%2f..%2fGoogle", &status);
    EXPECT_EQ(status, 400);

    // The same rule checked directly on the name test: dots inside a name are fine, but a leading
    // dot, a slash, a backslash, a space or an empty name is refused.
    struct Case {
        const char* name;
        bool safe;
    };
    for (const Case& c :
         {Case{"com.studio.game", true}, Case{"Google", true}, Case{"a_b-1.2", true}, Case{"..", false},
          Case{".x", false}, Case{"a/b", false}, Case{"a\\b", false}, Case{"a b", false}, Case{"", false}})
        EXPECT_EQ(AppDataFolder::IsSafeName(c.name), c.safe) << c.name;
    // Length counts too: 201 characters are refused although each of them is allowed.
    EXPECT_FALSE(AppDataFolder::IsSafeName(std::string(201, 'a')));
}

TEST(AdServer, StoresAnUploadAndAnswersWithAShortText) {
    RunningAdServer s("push");
    const std::string url = s.base() + "/api/push-app-data.php";
    const std::string data =
        R"({"bundleIdentifier": "com.studio.game", "platform": "Google", "appName": "G"})";
    const WebResponse ok = WebClient::PostForm(url, {{"data", data}}, 2s);
    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(ok.body, "Saved configuration of com.studio.game on Google");
    // The upload is stored unchanged, byte for byte, under the platform's name with ".sync.json".
    EXPECT_EQ(ReadFile(s.data() / "com.studio.game" / "Google.sync.json"), data);
    // The served configuration is the studio's own file, not the upload.
    EXPECT_FALSE(std::filesystem::exists(s.data() / "com.studio.game" / "Google.json"));

    // `why` is a part of the expected answer, not the whole text, so the wording around it may
    // change.
    struct Case {
        FormFields fields;
        const char* why;
    };
    for (const Case& c : {Case{{{"other", "1"}}, "missing form field data"},
                          Case{{{"data", "not json"}}, "data is not a JSON object"},
                          Case{{{"data", "[1]"}}, "data is not a JSON object"},
                          Case{{{"data", R"({"bundleIdentifier": "../x", "platform": "Google"})"}}, "usable"},
                          Case{{{"data", R"({"platform": "Google"})"}}, "usable"}}) {
        const WebResponse r = WebClient::PostForm(url, c.fields, 2s);
        // Uploads get the same name check as fetches, and a missing bundle identifier is refused
        // like a bad one.
        EXPECT_EQ(r.status, 400) << c.why;
        EXPECT_NE(r.body.find(c.why), std::string::npos) << r.body;
    }
    // The bundle "../x" would have made a folder beside the data folder.
    EXPECT_FALSE(std::filesystem::exists(s.outside() / "x"));
}
