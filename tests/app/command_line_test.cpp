/*
 * Checks how ParseCommandLine fills an AppOptions from the arguments and which ones it refuses.
 * The tests go through Parse, which puts a program name in front of the list. Accepted lists are
 * checked by reading the options back, refused ones by a false result together with a non-empty
 * error text.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/command_line.h"

namespace {
// `args` is taken by value, so the inserted name does not reach the caller's list and args[0] in
// the failure messages below is still the option under test.
bool Parse(std::vector<const char*> args, AppOptions& o, std::string& error) {
    args.insert(args.begin(), "bridal-duel");
    return ParseCommandLine(static_cast<int>(args.size()), args.data(), o, error);
}

TEST(CommandLine, ReadsEveryOption) {
    AppOptions o;
    std::string error;
    // "-" counts as a value here, not as another option, and --screenshot-every takes two values:
    // the interval and the folder.
    ASSERT_TRUE(Parse({"--script", "-", "--seed", "42", "--data-dir", "/tmp/x", "--scene", "GamePlay",
                       "--screenshot-every", "0.5", "shots", "--seconds", "3"},
                      o, error))
        << error;
    EXPECT_TRUE(o.headless);  // a script always runs headless
    EXPECT_EQ(o.script, "-");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.scene, "GamePlay");
    EXPECT_EQ(o.screenshotEvery, 0.5);
    EXPECT_EQ(o.screenshotDir, "shots");
    EXPECT_EQ(o.seconds, 3.0);
}

TEST(CommandLine, HelpAndVersionAreFlags) {
    for (const char* flag : {"--help", "-h", "--version"}) {
        AppOptions o;
        std::string error;
        ASSERT_TRUE(Parse({flag}, o, error)) << flag;
        // Compared as std::string, since == on two char pointers would compare addresses.
        EXPECT_EQ(o.help, std::string(flag) != "--version") << flag;
        EXPECT_EQ(o.version, std::string(flag) == "--version") << flag;
    }
}

TEST(CommandLine, TheFrameLogNamesAFile) {
    AppOptions o;
    std::string error;
    EXPECT_FALSE(o.frameLog);
    ASSERT_TRUE(Parse({"--frame-log", "frames.txt", "--seconds", "3"}, o, error)) << error;
    EXPECT_EQ(o.frameLog, "frames.txt");
    EXPECT_FALSE(o.headless);
}

TEST(CommandLine, TheAdServerIsAUrlOrOff) {
    AppOptions o;
    std::string error;
    EXPECT_FALSE(o.adServer) << "unset: the run's own default";
    ASSERT_TRUE(Parse({"--ad-server", "http://127.0.0.1:8080"}, o, error)) << error;
    EXPECT_EQ(o.adServer, std::optional<std::string>("http://127.0.0.1:8080"));
    // The same options are parsed into again: "off" replaces the URL set before.
    ASSERT_TRUE(Parse({"--ad-server", "off"}, o, error)) << error;
    // Two levels: the outer optional says whether the option was given, the inner one holds the
    // URL or, for "off", nothing.
    ASSERT_TRUE(o.adServer);
    EXPECT_FALSE(*o.adServer) << "off: no request";
}

TEST(CommandLine, RefusesWhatItCannotUse) {
    // A week is 604800 s, so 40000000 is a valid number but out of range. A --frame-log is refused
    // with --headless and also with --script, which implies headless.
    for (std::vector<const char*> args : {std::vector<const char*>{"--seed", "-1"},
                                          {"--seed", "1.5"},
                                          {"--seed"},
                                          {"--script"},
                                          {"--seconds", "soon"},
                                          {"--seconds", "-1"},
                                          {"--seconds", "40000000"},  // beyond a week
                                          {"--seconds", "1e300"},
                                          {"--seconds", "inf"},
                                          {"--seconds", "nan"},
                                          {"--scene", ""},
                                          {"--screenshot-every", "0", "dir"},
                                          {"--screenshot-every", "1"},
                                          {"--ad-server"},
                                          {"--ad-server", "127.0.0.1:8080"},
                                          {"--ad-server", "file:///etc/passwd"},
                                          {"--frame-log"},
                                          {"--frame-log", ""},
                                          // the frame log is the window's
                                          {"--headless", "--frame-log", "frames.txt"},
                                          {"--frame-log", "frames.txt", "--script", "-"},
                                          {"--frobnicate"}}) {
        AppOptions o;
        std::string error;
        EXPECT_FALSE(Parse(args, o, error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}
}  // namespace
