// Links, identity and reachability.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "core/log.h"
#include "services/application.h"

namespace fs = std::filesystem;

namespace {

// Checks which links the application agrees to open, how it hands them to the desktop, and what it
// reports about the network and about quitting. In headless mode a link is logged and recorded,
// and the tests drain both lists to see what happened. OpenURLSpawn turns headless mode off and
// points PATH at a temporary folder, so a script placed there receives the real launch. The log,
// the recorded links, the headless flag, the overrides and PATH belong to the whole process, so
// the fixtures set them up and put them back.
bool AnyLineHas(const std::vector<std::string>& lines, const std::string& part) {
    for (const auto& line : lines)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

class ApplicationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Debug::SetEcho(false);
        // Lines and links left over from earlier tests are drained, because the tests below check
        // the exact list of links and search the log.
        Debug::TakeLines();
        Application::TakeOpenedURLs();
        Application::SetHeadless(true);
    }
    void TearDown() override {
        Application::SetHeadless(false);
        Application::SetReachabilityOverride(std::nullopt);
        Debug::SetEcho(true);
    }
};

TEST_F(ApplicationTest, HeadlessLinksAreLoggedAndRecordedNotOpened) {
    // The accepted schemes are http, https and mailto, and the upper-case link shows that the case
    // of the scheme doesn't matter.
    const std::string links[] = {
        "https://play.example.com/store/apps/details?id=" + Application::identifier(), "http://example.com",
        "HTTPS://EXAMPLE.COM/Privacy", "mailto:studio@example.com"};
    for (const auto& link : links) EXPECT_TRUE(Application::OpenURL(link)) << link;
    const auto lines = Debug::TakeLines();
    for (const auto& link : links) EXPECT_TRUE(AnyLineHas(lines, "OpenURL: " + link)) << link;
    EXPECT_EQ(Application::TakeOpenedURLs(), std::vector<std::string>(std::begin(links), std::end(links)));
    // Taking the list also empties it, so a second call finds nothing.
    EXPECT_TRUE(Application::TakeOpenedURLs().empty());
}

TEST_F(ApplicationTest, LinksOtherThanWebAndMailAreRefused) {
    // A bare scheme with nothing after it is refused as well as a foreign one. "-h" and "--help"
    // matter because xdg-open would read them as options, and "httpx:" shows that starting with
    // "http" isn't enough.
    const char* refused[] = {"",
                             "example.com",
                             "ftp://example.com/file",
                             "file:///etc/passwd",
                             "javascript:alert(1)",
                             "-h",
                             "--help",
                             "http:",
                             "https://",
                             "mailto:",
                             "httpx://example.com",
                             "market://details?id=x"};
    for (const char* link : refused) {
        EXPECT_FALSE(Application::OpenURL(link)) << link;
        // The log is drained on every pass, so each link has to produce its own refusal line.
        EXPECT_TRUE(AnyLineHas(Debug::TakeLines(), "refused")) << link;
    }
    EXPECT_TRUE(Application::TakeOpenedURLs().empty());
}

// A stand-in xdg-open on PATH writes out the arguments it was given.
class OpenURLSpawn : public ApplicationTest {
  protected:
    void SetUp() override {
        ApplicationTest::SetUp();
        // The base fixture has just switched headless mode on; these tests need a real launch.
        Application::SetHeadless(false);
        // mkdtemp replaces the X characters in place, so it needs a writable buffer, and `pattern`
        // holds the real folder name afterwards.
        std::string pattern = (fs::temp_directory_path() / "bd-open-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        const char* path = std::getenv("PATH");
        oldPath = path ? path : "";
        // PATH holds this folder and nothing else, so an xdg-open installed on the machine can't
        // be found.
        setenv("PATH", dir.c_str(), 1);
    }
    void TearDown() override {
        setenv("PATH", oldPath.c_str(), 1);
        fs::remove_all(dir);
        ApplicationTest::TearDown();
    }
    void InstallStandIn() {
        const fs::path script = dir / "xdg-open";
        // The script writes the argument count and then the arguments, each followed by a bar. It
        // fills args.tmp and renames it to args, so the waiting test can't read a half-written
        // file. mv is given by its full path because PATH no longer leads to it.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > \"" << (dir / "args.tmp").string()
                              << "\"\n/bin/mv \"" << (dir / "args.tmp").string() << "\" \""
                              << (dir / "args").string() << "\"\n";
        fs::permissions(script, fs::perms::owner_all);
    }
    // The launched script runs on its own, so this polls for up to about 5 s (500 waits of 10 ms).
    // If the file doesn't appear, the result is an empty string and the caller's comparison fails.
    std::string WaitForArgs() {
        for (int i = 0; i < 500 && !fs::exists(dir / "args"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(dir / "args");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path dir;
    std::string oldPath;
};

TEST_F(OpenURLSpawn, TheLinkReachesXdgOpenAsOneArgumentUntouchedByAShell) {
    InstallStandIn();
    // The link holds a space, quotes, a semicolon and two command substitutions. A shell would
    // split or run them; the leading "1|" expected below proves that a single argument arrived.
    const std::string link = "https://example.com/a b?q=$(touch pwned);echo `id`&x='1'";
    ASSERT_TRUE(Application::OpenURL(link));
    EXPECT_EQ(WaitForArgs(), "1|" + link + "|");
    EXPECT_FALSE(fs::exists("pwned"));
    EXPECT_FALSE(fs::exists(dir / "pwned"));
    // A link that is really launched isn't put in the headless record.
    EXPECT_TRUE(Application::TakeOpenedURLs().empty());
}

TEST_F(OpenURLSpawn, AMissingXdgOpenIsReportedNotCrashed) {
    EXPECT_FALSE(Application::OpenURL("https://example.com"));
    EXPECT_TRUE(AnyLineHas(Debug::TakeLines(), "could not start xdg-open"));
}

TEST_F(ApplicationTest, ReachabilityOverrideWinsUntilCleared) {
    for (auto value : {NetworkReachability::NotReachable, NetworkReachability::ReachableViaCarrierDataNetwork,
                       NetworkReachability::ReachableViaLocalAreaNetwork}) {
        Application::SetReachabilityOverride(value);
        EXPECT_EQ(Application::internetReachability(), value);
    }
    Application::SetReachabilityOverride(std::nullopt);
    // With the override gone the answer depends on the machine running the test, so it is compared
    // with a fresh detection instead of a fixed value.
    EXPECT_EQ(Application::internetReachability(), DetectNetworkReachability());
}

TEST_F(ApplicationTest, QuitIsARequestTheMainLoopReads) {
    // The flag is process-wide and SetUp doesn't clear it, so this expects that nothing has asked
    // to quit earlier in the same run.
    EXPECT_FALSE(Application::quitRequested());
    Application::Quit();
    EXPECT_TRUE(Application::quitRequested());
}

}  // namespace
