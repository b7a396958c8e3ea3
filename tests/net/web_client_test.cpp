// The web client and the blocking fetch against a real HTTP server on loopback: answers, statuses,
// refused connections, time-outs, form encoding, and JSON bodies.
#include <httplib.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "net/json_body.h"
#include "net/pending_fetch.h"
#include "net/web_client.h"
#include "refused_port.h"

namespace {
using namespace std::chrono_literals;

// A server on a free loopback port, run on its own thread for the test's life.
class LoopbackServer {
  public:
    LoopbackServer() {
        server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hi", "text/plain");
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("not here", "text/plain");
        });
        server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(slowFor);
            res.set_content("late", "text/plain");
        });
        // Without end, in pieces, as a broken or hostile server may answer.
        server.Get("/endless", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
                static const std::string piece(64 * 1024, 'x');
                return sink.write(piece.data(), piece.size());
            });
        });
        server.Get("/sized", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(sizedBytes, 'y'), "text/plain");
        });
        server.Post("/form", [this](const httplib::Request& req, httplib::Response& res) {
            received = req.get_param_value("data");
            receivedOther = req.get_param_value("other");
            res.set_content("stored", "text/plain");
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
    }
    ~LoopbackServer() {
        server.stop();
        thread.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    httplib::Server server;
    std::chrono::milliseconds slowFor{1500};
    size_t sizedBytes = 0;
    // Written by the `/form` handler before its answer goes out, so a test reads them only after
    // its post has returned.
    std::string received, receivedOther;
    int port = 0;
    std::thread thread;
};

}  // namespace

TEST(WebClient, ReportsStatusBodyAndErrorWithoutThrowing) {
    LoopbackServer server;
    const WebResponse ok = WebClient::Get(server.Url("/hello"), 2s);
    EXPECT_TRUE(ok.succeeded());
    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(ok.body, "hi");

    const WebResponse missing = WebClient::Get(server.Url("/missing"), 2s);
    EXPECT_FALSE(missing.succeeded());
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.body, "not here");
    // A 404 is still an answer: it fails `succeeded`, but its body is kept and `error` stays
    // empty. A refused connection has status 0 and an error text instead.
    EXPECT_TRUE(missing.error.empty());

    const WebResponse refused =
        WebClient::Get("http://127.0.0.1:" + std::to_string(RefusedPort()) + "/x", 2s);
    EXPECT_FALSE(refused.succeeded());
    EXPECT_EQ(refused.status, 0);
    EXPECT_FALSE(refused.error.empty());
    EXPECT_FALSE(refused.timedOut);

    // Links that are not web links are refused by the client, not followed.
    const WebResponse file = WebClient::Get("file:///etc/passwd", 2s);
    EXPECT_FALSE(file.succeeded());
    EXPECT_TRUE(file.body.empty());
}

TEST(WebClient, GetGivesUpAtItsTimeOut) {
    LoopbackServer server;
    const auto start = std::chrono::steady_clock::now();
    const WebResponse r = WebClient::Get(server.Url("/slow"), 300ms);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_TRUE(r.timedOut);
    EXPECT_FALSE(r.error.empty());
    EXPECT_TRUE(r.body.empty());
    // The bound lies between the 300 ms limit and the server's 1500 ms, so a client that waited
    // for the answer would fail here.
    EXPECT_LT(took, 1200ms);
}

// A body beyond the caller's limit ends the transfer, whether its length is announced or it never ends;
// one of exactly the limit is whole.
TEST(WebClient, ABodyLongerThanTheLimitIsRefusedAndNotKept) {
    LoopbackServer server;
    constexpr size_t kLimit = 100'000;
    struct Case {
        std::string path;
        size_t bytes;
        bool kept;
    };
    for (const Case& c :
         {Case{"/sized", kLimit, true}, Case{"/sized", kLimit + 1, false}, Case{"/endless", 0, false}}) {
        server.sizedBytes = c.bytes;
        const WebResponse r = WebClient::Get(server.Url(c.path), 10s, kLimit);
        EXPECT_EQ(r.succeeded(), c.kept) << c.path << " " << c.bytes;
        EXPECT_EQ(r.tooLarge, !c.kept) << c.path << " " << c.bytes;
        EXPECT_EQ(r.body.size(), c.kept ? c.bytes : 0u) << c.path << " " << c.bytes;
        EXPECT_FALSE(r.timedOut) << c.path;
        if (!c.kept) {
            EXPECT_EQ(r.error, "the answer is larger than 100000 bytes") << c.path;
        }
    }
    // The start-up fetch passes its limit on.
    const PendingFetch pending(server.Url("/endless"), 10s, 10s, kLimit);
    ASSERT_TRUE(pending.Settled());
    const FetchResult fetched = pending.result();
    EXPECT_FALSE(fetched.waitExpired);
    EXPECT_TRUE(fetched.response.tooLarge);
}

TEST(WebClient, PostFormEncodesEveryCharacterOfItsFields) {
    LoopbackServer server;
    // Unencoded, the `&` would end the field after `{"a": "x`, and the `+` would arrive as a
    // space.
    const std::string data = R"({"a": "x&y=z", "b": "100% sûr +1"})";
    const WebResponse r = WebClient::PostForm(server.Url("/form"), {{"data", data}, {"other", "a b"}}, 2s);
    EXPECT_TRUE(r.succeeded());
    EXPECT_EQ(r.body, "stored");
    EXPECT_EQ(server.received, data);
    EXPECT_EQ(server.receivedOther, "a b");
}

// On the desktop the start-up fetch is settled by the first question: the calling thread waits for it.
TEST(PendingFetch, UsesAnAnswerInsideTheLimitAndStopsWaitingAtIt) {
    LoopbackServer server;
    server.slowFor = 200ms;
    const PendingFetch soon(server.Url("/slow"), 2s, 1s, WebClient::kUnlimited);
    ASSERT_TRUE(soon.Settled());
    FetchResult inTime = soon.result();
    EXPECT_FALSE(inTime.waitExpired);
    EXPECT_EQ(inTime.response.body, "late");

    server.slowFor = 1500ms;
    const auto start = std::chrono::steady_clock::now();
    const PendingFetch slow(server.Url("/slow"), 600ms, 500ms, WebClient::kUnlimited);
    ASSERT_TRUE(slow.Settled());
    FetchResult late = slow.result();
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_TRUE(late.waitExpired || late.response.timedOut);
    EXPECT_TRUE(late.response.body.empty());
    EXPECT_LT(took, 1000ms);  // the wait limit and the request's own time-out, not the server's answer
}

TEST(JsonBody, OnlyAnObjectIsAnAnswer) {
    struct Case {
        const char* body;
        bool object;
    };
    for (const Case& c :
         {Case{R"({"hide_ads": "0"})", true}, Case{"{}", true}, Case{"[1, 2]", false},
          Case{"\"text\"", false}, Case{"<html>oops</html>", false}, Case{"", false},
          Case{R"({"a": )", false},
          // Brackets inside texts are no nesting, escaped quotes do not end a text.
          Case{R"({"a": "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["})", true},
          Case{R"({"a": "\"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[\\"})",
               true}}) {
        std::string error;
        const auto j = ParseJsonObject(c.body, error);
        EXPECT_EQ(j.has_value(), c.object) << c.body;
        EXPECT_EQ(error.empty(), c.object) << c.body;
    }
}

// Nesting is counted to the limit and no further, in objects and arrays alike.
TEST(JsonBody, AnswersNestedBeyondTheLimitAreRefused) {
    auto nested = [](int levels) {
        std::string open, close;
        for (int i = 0; i < levels; ++i) {
            open += i % 2 ? "[" : "{\"k\": ";
            close = (i % 2 ? "]" : "}") + close;
        }
        return open + "0" + close;
    };
    for (int levels : {kMaxJsonBodyDepth, kMaxJsonBodyDepth + 1}) {
        std::string error;
        const auto j = ParseJsonObject(nested(levels), error);
        EXPECT_EQ(j.has_value(), levels <= kMaxJsonBodyDepth) << levels << ": " << error;
    }
}

TEST(JsonBody, ALogShowsTheFirstPartOfALongBody) {
    EXPECT_EQ(BodyPreview("{\"a\": 1}", 100), "{\"a\": 1}");
    EXPECT_EQ(BodyPreview(std::string(10, 'z'), 10), std::string(10, 'z'));
    EXPECT_EQ(BodyPreview(std::string(5000, 'z'), 100), std::string(100, 'z') + "… (5000 bytes in all)");
    // Never half a character: "é" is two bytes, the cut falls between them.
    EXPECT_EQ(BodyPreview("abcé" + std::string(20, 'z'), 4), "abc… (25 bytes in all)");
}
