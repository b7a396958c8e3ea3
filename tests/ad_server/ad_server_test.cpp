// The ad configuration server over HTTP: serving per bundle id and platform, refusing names that could
// leave the data folder, and storing uploads.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "app_data_folder.h"
#include "form_body.h"
#include "net/web_client.h"
#include "raw_http.h"
#include "running_ad_server.h"

namespace {
using namespace std::chrono_literals;

// Drives the ad server from the outside and checks both what it answers and what it leaves in its
// data folder. Each AdServer test starts its own RunningAdServer, so no state passes between
// tests. Requests go through WebClient, or through RawConnection where the framing, a shared
// connection or the socket itself matters. Configurations to serve are written with Put as
// PLATFORM.json, while uploads are expected beside them as PLATFORM.sync.json. The name rule and
// the form decoder are also called directly, without HTTP.
std::string Fetch(const RunningAdServer& s, const std::string& query, long* status) {
    const WebResponse r = WebClient::Get(s.base() + "/api/fetch-app-data.php" + query, 2s);
    *status = r.status;
    return r.body;
}

// A form body whose field "data" is an upload of com.studio.game on Google padded to `bytes` in all.
std::string UploadBody(size_t bytes) {
    const std::string head =
        "data=" +
        WebClient::Escape(R"({"bundleIdentifier": "com.studio.game", "platform": "Google", "pad": ")");
    const std::string tail = WebClient::Escape(R"("})");
    // An 'x' needs no escaping, so the body is exactly `bytes` long on the wire. `bytes` must be
    // at least the head plus the tail: the subtraction is unsigned and would wrap.
    return head + std::string(bytes - head.size() - tail.size(), 'x') + tail;
}

// `framing` is one or more whole header lines, each with its own CRLF; the CRLF added after it is
// the blank line that ends the head, so a body can follow directly.
std::string PostHead(const std::string& framing) {
    return "POST /api/push-app-data.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
           "Content-Type: application/x-www-form-urlencoded\r\n" +
           framing + "\r\n";
}

// Splits the body into chunks of at most 64 KiB, each led by its size in hex. A body of 102400
// bytes becomes chunks of 65536 ("10000") and 36864 ("9000"), then the zero chunk that ends it; an
// empty body is the zero chunk alone.
std::string Chunked(const std::string& body) {
    std::string out;
    for (size_t at = 0; at < body.size(); at += 65536) {
        const std::string part = body.substr(at, 65536);
        char size[32];
        std::snprintf(size, sizeof size, "%zx\r\n", part.size());
        out += size + part + "\r\n";
    }
    return out + "0\r\n\r\n";
}

// "HTTP/1.1 " takes nine characters, so the three digits of the status start at index 9.
int StatusOf(const RawConnection::Answer& a) {
    return std::stoi(a.head.substr(9, 3));
}

// A file that can't be opened reads as an empty string, so a missing upload shows up as a failed
// comparison.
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
    // A well-formed name without a file is 404; a request that lacks a parameter is 400.
    Fetch(s, "?b_id=com.studio.other&platform=Google", &status);
    EXPECT_EQ(status, 404);
    Fetch(s, "?b_id=com.studio.game", &status);
    EXPECT_EQ(status, 400);
}

TEST(AdServer, NoNameReachesOutsideTheDataFolder) {
    RunningAdServer s("escape");
    // A file beside the data folder that a path escape would serve.
    std::ofstream(s.outside() / "Google.json") << "secret";
    // The folder must exist for a path through "x/.." to resolve on disk; without it an escape
    // could fail merely because the file was not found.
    std::filesystem::create_directories(s.data() / "x");
    // Parent steps come plain and percent-encoded, since a check made before decoding would miss
    // the second kind. "/tmp" is here because joining an absolute path with std::filesystem drops
    // the folder on its left.
    for (const char* bundle :
         {"..", "../data/..", "%2e%2e", "x%2f..", "..%2f..", "/tmp", ".hidden", "a%00b", ""}) {
        long status = 0;
        const std::string body = Fetch(s, std::string("?b_id=") + bundle + "&platform=Google", &status);
        EXPECT_EQ(status, 400) << bundle;
        EXPECT_EQ(body.find("secret"), std::string::npos) << bundle;
    }
    long status = 0;
    // Here the bundle is valid and the platform does the climbing: data/x/../../Google.json is the
    // planted file.
    Fetch(s, "?b_id=x&platform=..%2f..%2fGoogle", &status);
    EXPECT_EQ(status, 400);

    struct Case {
        const char* name;
        bool safe;
    };
    for (const Case& c :
         {Case{"com.studio.game", true}, Case{"Google", true}, Case{"a_b-1.2", true}, Case{"..", false},
          Case{".x", false}, Case{"a/b", false}, Case{"a\\b", false}, Case{"a b", false}, Case{"", false}})
        EXPECT_EQ(AppDataFolder::IsSafeName(c.name), c.safe) << c.name;
    // 'a' is an accepted character, so only the length can refuse this name.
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
    EXPECT_EQ(ReadFile(s.data() / "com.studio.game" / "Google.sync.json"), data);
    // The served configuration is the studio's own file, not the upload.
    EXPECT_FALSE(std::filesystem::exists(s.data() / "com.studio.game" / "Google.json"));

    struct Case {
        FormFields fields;
        const char* why;
    };
    // `why` is looked for inside the answer, so a fragment such as "usable" is enough. The last
    // two cases are valid JSON objects and fail on their names: one climbs out, one is missing.
    for (const Case& c : {Case{{{"other", "1"}}, "missing form field data"},
                          Case{{{"data", "not json"}}, "data is not a JSON object"},
                          Case{{{"data", "[1]"}}, "data is not a JSON object"},
                          Case{{{"data", R"({"bundleIdentifier": "../x", "platform": "Google"})"}}, "usable"},
                          Case{{{"data", R"({"platform": "Google"})"}}, "usable"}}) {
        const WebResponse r = WebClient::PostForm(url, c.fields, 2s);
        EXPECT_EQ(r.status, 400) << c.why;
        EXPECT_NE(r.body.find(c.why), std::string::npos) << r.body;
    }
    // The refused bundle "../x" would have made this folder, as data/../x lies beside the data
    // folder.
    EXPECT_FALSE(std::filesystem::exists(s.outside() / "x"));
}

TEST(AdServer, TakesUploadsUpToItsOwnLimitHoweverTheyAreFramed) {
    RunningAdServer s("limit");
    const std::filesystem::path stored = s.data() / "com.studio.game" / "Google.sync.json";
    struct Case {
        size_t bytes;
        bool chunked;
        int status;
    };
    // The library alone refuses form bodies over 8 KiB, and takes chunked bodies of any size.
    for (const Case& c : {Case{100 * 1024, false, 200}, Case{AdServer::kMaxUpload, false, 200},
                          Case{AdServer::kMaxUpload + 1, false, 413}, Case{100 * 1024, true, 200},
                          Case{AdServer::kMaxUpload + 1, true, 413}}) {
        // Without this, the file of an earlier accepted case would make a refused upload look
        // stored, and an accepted one look stored even if nothing was written.
        std::filesystem::remove(stored);
        // The limit is inclusive: kMaxUpload bytes pass and one more is 413. For chunked cases the
        // count is of the body before the chunk sizes are added.
        const std::string body = UploadBody(c.bytes);
        RawConnection connection(s.port());
        ASSERT_TRUE(connection.Send(
            c.chunked ? PostHead("Transfer-Encoding: chunked\r\n") + Chunked(body)
                      : PostHead("Content-Length: " + std::to_string(body.size()) + "\r\n") + body));
        const auto answer = connection.ReadAnswer(std::chrono::seconds(5));
        ASSERT_TRUE(answer) << c.bytes;
        EXPECT_EQ(StatusOf(*answer), c.status)
            << c.bytes << (c.chunked ? " chunked" : "") << ": " << answer->body;
        EXPECT_EQ(std::filesystem::exists(stored), c.status == 200) << c.bytes;
    }

    // The game's client announces its large bodies with "Expect: 100-continue".
    const std::string data = R"({"bundleIdentifier": "com.studio.game", "platform": "Google", "pad": ")" +
                             std::string(100 * 1024, 'x') + "\"}";
    const WebResponse r = WebClient::PostForm(s.base() + "/api/push-app-data.php", {{"data", data}}, 5s);
    EXPECT_EQ(r.status, 200) << r.body;
    EXPECT_EQ(ReadFile(stored), data);

    // Refused bodies are read to their end: the connection goes on with the next request.
    RawConnection connection(s.port());
    // A multipart body is refused with 400 although its part is named "data".
    const std::string parts = "--b\r\nContent-Disposition: form-data; name=\"data\"\r\n\r\n{}\r\n--b--\r\n";
    struct Step {
        std::string request;
        int status;
    };
    // The steps share one connection, so their order matters: bytes left over from a refused body
    // would be parsed as the start of the next request. The final 404 is the proof that the fetch
    // was understood, because only an upload was stored here and no Google.json was put.
    for (const Step& step :
         {Step{PostHead("Transfer-Encoding: chunked\r\n") + Chunked(UploadBody(2 * AdServer::kMaxUpload)),
               413},
          Step{"POST /api/push-app-data.php HTTP/1.1\r\nHost: x\r\nContent-Type: multipart/form-data; "
               "boundary=b\r\n"
               "Content-Length: " +
                   std::to_string(parts.size()) + "\r\n\r\n" + parts,
               400},
          Step{"GET /api/fetch-app-data.php?b_id=com.studio.game&platform=Google HTTP/1.1\r\nHost: x\r\n\r\n",
               404}}) {
        ASSERT_TRUE(connection.Send(step.request));
        const auto answer = connection.ReadAnswer(5s);
        ASSERT_TRUE(answer) << step.status;
        EXPECT_EQ(StatusOf(*answer), step.status) << answer->body;
    }
}

TEST(AdServer, AnswersOnAKeptAliveConnectionLeaveAtOnce) {
    RunningAdServer s("nodelay");
    s.Put("com.studio.game", "Google", "{}");
    RawConnection connection(s.port());
    ASSERT_TRUE(
        connection.Send("GET /api/fetch-app-data.php?b_id=com.studio.game&platform=Google HTTP/1.1\r\n"
                        "Host: 127.0.0.1\r\n\r\n"));
    // Once an answer has arrived, the server has accepted the connection and its socket can be
    // found.
    ASSERT_TRUE(connection.ReadAnswer(5s));
    // An answer's head and body leave in two writes: with Nagle's algorithm on, the second waits
    // for the client's delayed acknowledgement of the first.
    const int server = connection.ServerSideSocket();
    ASSERT_GE(server, 0);
    int noDelay = 0;
    socklen_t len = sizeof noDelay;
    ASSERT_EQ(getsockopt(server, IPPROTO_TCP, TCP_NODELAY, &noDelay, &len), 0);
    EXPECT_NE(noDelay, 0);
}

TEST(AdServer, SilentConnectionsGiveTheirWorkerBack) {
    // Two workers, both taken by clients that connect and send nothing, or half a request.
    RunningAdServer s("idle", AdServerTuning{std::chrono::seconds(1), 2});
    s.Put("com.studio.game", "Google", "{}");
    // Both connections are opened before the fetch below, so that they hold the workers it needs.
    RawConnection silent(s.port()), stalled(s.port());
    ASSERT_TRUE(stalled.Send("GET /api/fetch-app-data.php?b_id=com"));
    // The library's own time-outs would hold them for 5 s.
    const WebResponse r =
        WebClient::Get(s.base() + "/api/fetch-app-data.php?b_id=com.studio.game&platform=Google", 3s);
    // The fetch allows 3 s, more than the one second of the tuning and less than the library's 5
    // s, so it succeeds only if a worker is given back early.
    EXPECT_EQ(r.status, 200) << r.error;
    EXPECT_TRUE(silent.ClosedWithin(3s));
    EXPECT_TRUE(stalled.ClosedWithin(3s));
}

TEST(FormBody, DecodesTheFirstFieldOfTheName) {
    struct Case {
        const char* body;
        std::optional<std::string> data;
    };
    // Only the first match counts, and names are decoded before they are compared ("%64ata" is
    // "data") and must match whole. "a+b%2Bc" gives "a b+c": a plain plus is a space, an encoded
    // one stays a plus. Broken escapes are kept as typed. A field without a value is an empty
    // string, an absent one nullopt.
    for (const Case& c :
         {Case{"data=%7B%22a%22%3A1%7D", R"({"a":1})"}, Case{"x=1&data=a+b%2Bc&data=2", "a b+c"},
          Case{"%64ata=1", "1"}, Case{"data=", ""}, Case{"data", ""}, Case{"data=%zz%4", "%zz%4"},
          Case{"datas=1&xdata=2", std::nullopt}, Case{"", std::nullopt}})
        EXPECT_EQ(FormField(c.body, "data"), c.data) << c.body;
}
