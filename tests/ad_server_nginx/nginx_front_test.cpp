// The ad server as it is deployed: nginx answers the configuration requests from the data folder and
// hands uploads to the tool. The game fetches and syncs through it; names that could leave the data
// folder are refused before any file is looked up; stopping the server stops both of its processes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "net/web_client.h"
#include "raw_http.h"
#include "served_ad_server.h"

namespace {
using namespace std::chrono_literals;

// Runs nginx and the ad-server tool together through ServedAdServer and checks the answers as well
// as the life of both processes. Tests that need a configuration put it in the data folder, start
// the server with START_OR_FAIL and then send requests to base(). The process tests probe port()
// and toolPort() separately, so that one process left running is noticed. The last test starts no
// such pair: it runs the serve script with arguments it must reject.
constexpr const char* kBundle = "com.zarnikastudio.bridalduel";

// A server that is up, or a failed test that says why (nginx missing, for one).
#define START_OR_FAIL(server)                    \
    do {                                         \
        std::string why;                         \
        ASSERT_TRUE((server).Start(why)) << why; \
    } while (0)

// `body` is optional and is filled from the same request, so a case can check the status and the
// content of one answer.
long Status(const ServedAdServer& s, const std::string& target, std::string* body = nullptr) {
    const WebResponse r = WebClient::Get(s.base() + target, 5s);
    if (body) *body = r.body;
    return r.status;
}

// The temporary connection is closed again when the expression ends, so a probe holds nothing open
// on the server.
bool Refuses(int port) {
    return !RawConnection(port).connected();
}
}  // namespace

TEST(NginxFront, TheGameFetchesItsConfigurationAndSyncsThroughIt) {
    ServedAdServer s("game");
    // Every element of "scenes" becomes a whole placement (missing values fall back), so SyncApp's
    // upload of the configuration the answer made is over 100 KB: the tool alone once refused 8 KiB.
    constexpr size_t kPlacements = 360;
    // "hide_ads" is set to "1" so that its effect can be recognised in the upload, as
    // stopShowingAds.
    nlohmann::json answer = {{"hide_ads", "1"}, {"serving_affected_version", "0"}};
    answer["scenes"] = nlohmann::json::array();
    for (size_t i = 0; i < kPlacements; ++i) answer["scenes"].push_back(nlohmann::json::object());
    s.Put(kBundle, "Google", answer.dump());
    START_OR_FAIL(s);

    const std::filesystem::path log = s.outside() / "game.log";
    // The game gets the address of nginx, not of the tool, so both its fetch and its upload take
    // the deployed route.
    const int status = served::Run({BD_SCENARIO_CHECK, BD_GAME, BD_SCENARIO_DIR "/game_sync.scenario",
                                    BD_SCENARIO_DIR "/game_sync.expected", "--ad-server", s.base()},
                                   log, 60s);
    EXPECT_EQ(status, 0) << served::ReadFile(log);

    const std::string uploaded = served::ReadFile(s.data() / kBundle / "Google.sync.json");
    // With 360 placements, 102400 bytes means about 285 bytes for each, far more than the empty
    // objects that were served.
    EXPECT_GE(uploaded.size(), 100u * 1024);
    // With exceptions turned off, bad JSON gives a discarded value instead of a throw; the
    // assertion then fails with the start of the text, before any member is read.
    const nlohmann::json sent = nlohmann::json::parse(uploaded, nullptr, false);
    ASSERT_TRUE(sent.is_object()) << uploaded.substr(0, 200);
    EXPECT_EQ(sent["bundleIdentifier"], kBundle);
    EXPECT_EQ(sent["stopShowingAds"], true);
    EXPECT_EQ(sent["placements"].size(), kPlacements);
}

TEST(NginxFront, RefusesNamesThatCouldLeaveTheDataFolder) {
    ServedAdServer s("names");
    s.Put(kBundle, "Google", R"({"hide_ads": "0"})");
    // Files beside the data folder that an escape would serve.
    std::ofstream(s.outside() / "Google.json") << "secret";
    std::ofstream(s.outside() / "secret.json") << "secret";
    START_OR_FAIL(s);

    const std::string fetch = "/api/fetch-app-data.php";
    struct Case {
        std::string target;
        long status;
    };
    // 400 means the name itself was refused, 404 that the name was acceptable but nothing is
    // served there. The first two cases differ only in the order of the parameters, which must not
    // matter.
    for (const Case& c : {
             Case{fetch + "?b_id=" + kBundle + "&platform=Google", 200},
             Case{fetch + "?platform=Google&b_id=" + kBundle, 200},
             Case{fetch + "?b_id=" + kBundle + "&platform=Apple", 404},
             Case{fetch + "?b_id=com.studio.other&platform=Google", 404},
             Case{fetch + "?b_id=..&platform=Google", 400},
             Case{fetch + "?b_id=%2e%2e&platform=Google", 400},
             Case{fetch + "?b_id=" + kBundle + "%2f..&platform=Google", 400},
             Case{fetch + "?b_id=..%2f..&platform=secret", 400},
             Case{fetch + "?b_id=.hidden&platform=Google", 400},
             Case{fetch + "?b_id=/tmp&platform=Google", 400},
             Case{fetch + "?b_id=" + kBundle + "&platform=..%2f..%2fGoogle", 400},
             Case{fetch + "?b_id=" + kBundle + "&platform=Google%00", 400},
             Case{fetch + "?b_id=" + kBundle + "&platform=Goo+gle", 400},
             Case{fetch + "?b_id=" + kBundle + "&platform=" + std::string(201, 'G'), 400},
             Case{fetch + "?b_id=" + kBundle, 400},
             Case{fetch, 400},
             // The data folder itself is not served.
             Case{"/" + std::string(kBundle) + "/Google.json", 404},
             Case{"/Google.json", 404},
         }) {
        std::string body;
        EXPECT_EQ(Status(s, c.target, &body), c.status) << c.target;
        EXPECT_EQ(body.find("secret"), std::string::npos) << c.target;
        // Only an accepted request has a known body; for the others it is enough that the planted
        // text is absent.
        if (c.status == 200) {
            EXPECT_EQ(body, R"({"hide_ads": "0"})");
        }
    }
}

TEST(NginxFront, AnswersAreJsonThatCachesMayKeepForAMinute) {
    ServedAdServer s("headers");
    s.Put(kBundle, "Google", "{}");
    START_OR_FAIL(s);
    // A raw connection is used because the test needs the answer's headers.
    RawConnection connection(s.port());
    ASSERT_TRUE(connection.Send(std::string("GET /api/fetch-app-data.php?b_id=") + kBundle +
                                "&platform=Google HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
    const auto answer = connection.ReadAnswer(5s);
    ASSERT_TRUE(answer);
    // Lowercasing makes the search independent of the header's case. The line breaks in the
    // searched text force a match of the whole line, and the last header matches too, since
    // ReadAnswer keeps its line break.
    const std::string head = RawConnection::Lowercase(answer->head);
    EXPECT_NE(head.find("\r\ncontent-type: application/json\r\n"), std::string::npos) << answer->head;
    EXPECT_NE(head.find("\r\ncache-control: public, max-age=60\r\n"), std::string::npos) << answer->head;
    EXPECT_EQ(answer->body, "{}");
}

TEST(NginxFront, UploadsReachTheToolUpToItsLimit) {
    ServedAdServer s("upload");
    START_OR_FAIL(s);
    const std::string url = s.base() + "/api/push-app-data.php";
    const std::string data = R"({"bundleIdentifier": "com.studio.game", "platform": "Apple"})";
    const WebResponse ok = WebClient::PostForm(url, {{"data", data}}, 5s);
    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(ok.body, "Saved configuration of com.studio.game on Apple");
    EXPECT_EQ(served::ReadFile(s.data() / "com.studio.game" / "Apple.sync.json"), data);

    // The value is 1 MiB and is not JSON, which would be a 400 if it were parsed, so a 413 shows
    // that the size is judged first.
    const WebResponse tooLarge = WebClient::PostForm(url, {{"data", std::string(1 << 20, 'x')}}, 5s);
    EXPECT_EQ(tooLarge.status, 413);
}

TEST(NginxFront, StoppingTheServerStopsNginxAndTheTool) {
    // Each signal gets a server of its own, as the first one is gone after its stop.
    for (int signal : {SIGTERM, SIGINT}) {
        ServedAdServer s("stop");
        START_OR_FAIL(s);
        // Both ports must accept connections first, or their refusal after the stop would prove
        // nothing.
        ASSERT_FALSE(Refuses(s.port()));
        ASSERT_FALSE(Refuses(s.toolPort()));
        EXPECT_EQ(s.Stop(signal), 0) << signal << ": " << s.errors();
        EXPECT_TRUE(Refuses(s.port())) << signal;
        EXPECT_TRUE(Refuses(s.toolPort())) << signal;
    }
}

TEST(NginxFront, WhenEitherProcessEndsTheOtherIsStopped) {
    struct Case {
        std::string dies;
        std::string says;
    };
    for (const Case& c : {Case{"ad-server", "the ad-server tool ended"}, Case{"nginx", "nginx ended"}}) {
        ServedAdServer s("ends");
        START_OR_FAIL(s);
        const pid_t child = s.Child(c.dies);
        // This has to stop the test before kill: a pid of 0 would signal our own process group,
        // and -1 every process we may signal.
        ASSERT_GT(child, 0) << c.dies;
        // SIGKILL can't be caught, so the dying process has no chance to tell the other one to
        // stop.
        kill(child, SIGKILL);
        // An end that nobody asked for is reported as 1, unlike the 0 of a stop by signal.
        EXPECT_EQ(s.Ended(), 1) << c.dies;
        EXPECT_NE(s.errors().find(c.says), std::string::npos) << s.errors();
        EXPECT_TRUE(Refuses(s.port())) << c.dies;
        EXPECT_TRUE(Refuses(s.toolPort())) << c.dies;
    }
}

TEST(NginxFront, ServeSaysWhatItCannotRun) {
    ServedAdServer s("refusals");
    const std::string data = s.data().string();
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string says;
    };
    // Status 2 is for a command line that can't be used: a missing --data, port 0 or no workers.
    // Status 1 is for a well-formed one that names something absent, and each of those cases has
    // just one missing path, so the message can be tied to it.
    for (const Case& c : {
             Case{{"--port", "8080"}, 2, "usage: serve.sh"},
             Case{{"--port", "0", "--data", data}, 2, "usage: serve.sh"},
             Case{{"--port", "8080", "--data", data, "--workers", "0"}, 2, "usage: serve.sh"},
             Case{{"--port", "8080", "--data", data + "/none"}, 1, "is not a folder"},
             Case{{"--port", "8080", "--data", data, "--nginx", data + "/nginx"}, 1, "no nginx at"},
             Case{{"--port", "8080", "--data", data, "--tool", data + "/ad-server"}, 1, "no ad-server at"},
         }) {
        std::string output;
        EXPECT_EQ(ServedAdServer::RunServe(c.args, s.outside() / "serve.log", output), c.status) << output;
        EXPECT_NE(output.find(c.says), std::string::npos) << output;
    }
}
