// The start-up fetch from a real HTTP server on loopback: answers in and out of time, and every kind
// of answer that is no configuration.
#include <httplib.h>

#include <chrono>
#include <thread>

#include "refused_port.h"
#include "running_ad_server.h"
#include "services/ad_server_setting.h"
#include "ulvane_ads_fixture.h"

namespace {
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr const char* kRoundRobin = R"({"ad_show_mechanism": "RoundRobin"})";

// A server whose configuration answer arrives after `delay`.
class SlowServer {
  public:
    explicit SlowServer(std::chrono::milliseconds delay) {
        server.Get("/api/fetch-app-data.php", [delay](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(delay);
            res.set_content(kRoundRobin, "application/json");
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
    }
    ~SlowServer() {
        server.stop();
        thread.join();
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port); }

    httplib::Server server;
    int port = 0;
    std::thread thread;
};
}  // namespace

TEST_F(UlvaneAdsTest, AnAnswerAfterThreeSecondsIsUsed) {
    SlowServer server(3s);
    SetAdServerHost(server.base());
    UlvaneAds* ads = StartFacade([](UlvaneAds&) {}, 0);
    EXPECT_EQ(ads->adShowMechanism, AdShowMechanism::RoundRobin);
    EXPECT_TRUE(Logged(Log(), kRoundRobin));  // the body is logged
}

TEST_F(UlvaneAdsTest, AnAnswerAfterFiveSecondsIsNotAwaited) {
    SlowServer server(5s);
    SetAdServerHost(server.base());
    const auto start = Clock::now();
    UlvaneAds* ads = StartFacade([](UlvaneAds&) {}, 0);
    const auto blocked = Clock::now() - start;
    EXPECT_LT(blocked, 4s + 500ms);  // the 4 s wait and a frame, never the server's 5 s
    EXPECT_GE(blocked, 3900ms);
    EXPECT_EQ(ads->adShowMechanism, AdShowMechanism::Priority);
    EXPECT_TRUE(Logged(Log(), "========== TIME OUT FETCHING JSON =========="));
    EXPECT_EQ(ads->adNetworks.size(), 2u);  // the scene configuration goes on
}

TEST_F(UlvaneAdsTest, WhatIsNoConfigurationLeavesTheSceneOneInForce) {
    RunningAdServer server("fetch");
    server.Put("com.studio.html", "Google", "<html>maintenance</html>");
    server.Put("com.studio.list", "Google", "[1, 2]");
    server.Put("com.studio.empty", "Google", "");
    // Nested far deeper than an answer is: printed (an unreadable value is logged) or copied (a
    // sequence entry), such values would overflow the stack.
    const std::string deep = std::string(400'000, '[') + std::string(400'000, ']');
    server.Put("com.studio.deep-ids", "Google", R"({"ids": )" + deep + "}");
    server.Put("com.studio.deep-entry", "Google",
               R"({"scenes": [{"interstitial_sequence": [)" + deep + "]}]}");
    // Past the 1 MB a configuration may take, whatever it holds.
    server.Put("com.studio.huge", "Google", R"({"ids": ")" + std::string(1 << 20, 'x') + "\"}");
    struct Case {
        std::string host;
        const char* bundle;
        const char* logged;
    };
    const Case cases[] = {
        {"http://127.0.0.1:" + std::to_string(RefusedPort()), "com.studio.game",
         "ERROR: Couldn't download the json. "},
        {server.base(), "com.studio.unknown", "ERROR: Couldn't download the json. HTTP status 404"},
        {server.base(), "com.studio.html", "the answer is not JSON"},
        {server.base(), "com.studio.list", "not an object"},
        {server.base(), "com.studio.empty", "ERROR: Couldn't download the json. The answer has no body"},
        {server.base(), "com.studio.deep-ids", "the answer is nested deeper than 64 levels"},
        {server.base(), "com.studio.deep-entry", "the answer is nested deeper than 64 levels"},
        {server.base(), "com.studio.huge",
         "ERROR: Couldn't download the json. the answer is larger than 1048576 bytes"},
    };
    for (const Case& c : cases) {
        SetAdServerHost(c.host);
        UlvaneAds* ads = StartFacade([&](UlvaneAds& a) {
            a.bundleIdentifier = c.bundle;
            a.adShowMechanism = AdShowMechanism::RoundRobin;
        });
        EXPECT_EQ(ads->adShowMechanism, AdShowMechanism::RoundRobin) << c.bundle;
        EXPECT_EQ(ads->adNetworks.size(), 2u) << c.bundle;
        EXPECT_TRUE(Logged(Log(), c.logged)) << c.bundle << ": " << c.logged;
    }
}

// 300,000 placements in 900 KB: read in time, and the log shows the answer's first part only.
TEST_F(UlvaneAdsTest, ALargeAnswerIsReadWithinTheWait) {
    RunningAdServer server("large");
    std::string scenes;
    for (int i = 0; i < 300'000; ++i) scenes += i ? ",{}" : "{}";
    const std::string answer = R"({"scenes": [)" + scenes + "]}";
    ASSERT_LT(answer.size(), size_t{1} << 20);
    server.Put("com.studio.game", "Google", answer);
    SetAdServerHost(server.base());
    const auto start = Clock::now();
    UlvaneAds* ads = StartFacade([](UlvaneAds&) {}, 0);
    const auto blocked = Clock::now() - start;
    EXPECT_LT(blocked, 4s + 500ms);
    EXPECT_EQ(ads->placements.size(), 300'000u);
    const auto lines = Log();
    EXPECT_TRUE(Logged(lines, "(" + std::to_string(answer.size()) + " bytes in all)"));
    for (const std::string& line : lines) EXPECT_LT(line.size(), 5000u);
}

TEST_F(UlvaneAdsTest, UnreadableNumbersDoNotStopTheStart) {
    RunningAdServer server("numbers");
    server.Put("com.studio.game", "Google", R"({"hide_ads": "one", "serving_affected_version": "v2",
        "app_open_after_inter_status": "x",
        "scenes": [{"name": "Splash", "banner_ad": "Admob", "interstitial_sequence": ["VELMO"]}]})");
    SetAdServerHost(server.base() + "/");
    UlvaneAds* ads = StartFacade([](UlvaneAds&) {});
    EXPECT_FALSE(ads->stopShowingAds);
    ASSERT_EQ(ads->placements.size(), 1u);
    EXPECT_EQ(ads->placements[0].interstitialAdSequence, std::vector{InterstitialAdNetwork::Velmo});
    EXPECT_EQ(ads->adNetworks.size(), 2u);  // Admob for the banner and the failovers, Velmo
    EXPECT_TRUE(Logged(Log(), "Initializing Network: VelmoAdsController"));
}

TEST_F(UlvaneAdsTest, NoServerMeansNoRequest) {
    // Off (headless and tests), and the window's empty host with no host on the facade either.
    for (std::optional<std::string> host : {std::optional<std::string>(), std::optional<std::string>("")}) {
        SetAdServerHost(host);
        UlvaneAds* ads = StartFacade([](UlvaneAds&) {}, 0);
        EXPECT_EQ(ads->adNetworks.size(), 2u);
        const auto lines = Log();
        EXPECT_EQ(CountLogged(lines, "the scene configuration is used"), 1);
        EXPECT_FALSE(Logged(lines, "Couldn't download"));
    }
}
