// Where the store lives by default.
#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "storage/player_prefs.h"

namespace {

// Sets an environment variable for the life of the object, then puts the old value back.
class EnvVar {
  public:
    EnvVar(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    ~EnvVar() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DefaultDataDir, FollowsTheXdgDataHomeRules) {
    const struct {
        std::optional<std::string> xdgDataHome;
        std::string expected;
    } cases[] = {
        {"/data/share", "/data/share/bridal-duel"},
        {std::nullopt, "/home/meera/.local/share/bridal-duel"},
        {"", "/home/meera/.local/share/bridal-duel"},
        {"relative/share", "/home/meera/.local/share/bridal-duel"},
    };
    EnvVar home("HOME", "/home/meera");
    for (const auto& c : cases) {
        EnvVar xdg("XDG_DATA_HOME", c.xdgDataHome);
        EXPECT_EQ(PlayerPrefs::DefaultDataDir(), c.expected) << c.xdgDataHome.value_or("(unset)");
    }
}

}  // namespace
