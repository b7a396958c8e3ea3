/*
 * Plays the finger and the keyboard for a script. Numbers go through ScriptNumbers, and points are
 * turned to the engine's upward y axis. drag and pointer send their events through FeedPointer and
 * ReleasePointer, which share adHoldsPointer; the flag outlives a command because a press and its
 * release may come from separate pointer lines. tap and touch do not use that pair: they check for
 * a test ad themselves and then call UiDriver.
 */
#include "app/scenario_input.h"

#include "app/play_length.h"
#include "app/scenario_layout.h"

#include <cmath>
#include <sstream>

#include "app/test_ad_overlay.h"
#include "core/json.h"
#include "sdk/test_ads.h"
#include "ui/input.h"
#include "ui/ui_driver.h"

std::vector<float> ScriptNumbers(const std::string& args, size_t count, const char* usage) {
    std::istringstream in(args);
    std::vector<float> values;
    std::string word;
    while (in >> word) {
        try {
            size_t used = 0;
            const float v = std::stof(word, &used);
            // stof stops at the first character it cannot use: for "1.5px" used is 3 of 5. It also
            // accepts "inf" and "nan", hence the second test. The throw joins stof's own
            // exceptions, so bad words share one message.
            if (used != word.size() || !std::isfinite(v)) throw std::invalid_argument(word);
            values.push_back(v);
        } catch (const std::exception&) {
            ScenarioFail(std::string("expected ") + usage);
        }
    }
    if (values.size() != count) ScenarioFail(std::string("expected ") + usage);
    return values;
}

namespace {
// "PATH rest": paths hold no spaces.
std::string SplitPath(const std::string& args, std::string& rest) {
    // Only the spaces right after the path are skipped, since the text for type may hold spaces of
    // its own: "A/B  hi there" gives A/B and "hi there".
    const size_t space = args.find(' ');
    if (space == std::string::npos) {
        rest.clear();
        return args;
    }
    rest = args.substr(args.find_first_not_of(' ', space) == std::string::npos
                           ? args.size()
                           : args.find_first_not_of(' ', space));
    return args.substr(0, space);
}

// As in the window, a test ad takes the presses that land on it (any press while a full-screen ad
// shows): the game underneath gets neither the press nor the moves and release that follow it.
bool adHoldsPointer = false;

void FeedPointer(PointerAction action, Vector2 at) {
    // The press decides who owns the pointer until the release, so sliding on or off an ad midway
    // changes nothing.
    if (action == PointerAction::Down) adHoldsPointer = TestAdOverlay::Press(at);
    if (!adHoldsPointer) Input::FeedPointer(action, at);
}

void ReleasePointer() {
    // The flag is read before it is cleared; the other way round the game would get a release
    // without its press.
    if (!adHoldsPointer) Input::FeedPointer(PointerAction::Up);
    adHoldsPointer = false;
}
}  // namespace

void AddInputCommands(ScenarioPlayer::CommandTable& commands, std::function<void(const Json&)> print,
                      std::function<GameObject*(const std::string&)> node) {
    commands["tap"] = [print, node](const std::string& path) {
        // The path is resolved first, so a wrong one fails the line even while an ad covers the
        // screen.
        GameObject* target = node(path);
        if (TestAds::fullScreenShowing()) {
            print(Json{{"tap", path}, {"ignored", "a full-screen test ad is on screen"}});
            return;
        }
        if (auto reason = UiDriver::Tap(target)) print(Json{{"tap", path}, {"ignored", *reason}});
    };
    commands["touch"] = [](const std::string& args) {
        const auto v = ScriptNumbers(args, 2, "touch X Y");
        if (!TestAdOverlay::Press(ScriptPoint(v[0], v[1]))) UiDriver::TouchAt(ScriptPoint(v[0], v[1]));
        ScenarioPlayer::AdvanceFrames(1);
    };
    commands["drag"] = [node](const std::string& args) {
        std::string rest;
        const std::string path = SplitPath(args, rest);
        const auto v = ScriptNumbers(rest, 3, "drag PATH DX DY SECONDS");
        // The place and the length are checked before the press below, so a bad line cannot leave
        // the pointer down.
        const auto start = UiDriver::ScreenPointOf(node(path));
        if (!start) ScenarioFail("\"" + path + "\" has no place on the screen to press");
        const auto frames = FramesFor(v[2]);
        if (!frames) ScenarioFail(std::string("drag needs ") + kPlaySecondsRange);
        // A drag of 0 seconds still makes one move, straight to the end point.
        const int steps = std::max(1, *frames);
        // Script y grows downwards and the engine's upwards, so DY changes its sign.
        const Vector2 delta{v[0], -v[1]};
        FeedPointer(PointerAction::Down, *start);
        ScenarioPlayer::AdvanceFrames(1);
        for (int i = 1; i <= steps; ++i) {
            // Each move is measured from the start, so rounding does not add up and the last one
            // uses the full delta: DX 100 in 4 steps gives 25, 50, 75 and 100.
            FeedPointer(PointerAction::Move, *start + delta * (static_cast<float>(i) / steps));
            ScenarioPlayer::AdvanceFrames(1);
        }
        ReleasePointer();
        ScenarioPlayer::AdvanceFrames(1);
    };
    // Unlike touch and drag, this sends the event without running a frame; the script has to
    // advance time itself.
    commands["pointer"] = [](const std::string& args) {
        std::string rest;
        const std::string verb = SplitPath(args, rest);
        if (verb == "up") {
            if (!rest.empty()) ScenarioFail("pointer up takes no coordinates");
            ReleasePointer();
        } else if (verb == "down" || verb == "move") {
            const auto v = ScriptNumbers(rest, 2, "pointer down|move X Y");
            FeedPointer(verb == "down" ? PointerAction::Down : PointerAction::Move, ScriptPoint(v[0], v[1]));
        } else {
            ScenarioFail("pointer takes down X Y, move X Y or up");
        }
    };
    commands["type"] = [node](const std::string& args) {
        std::string text;
        const std::string path = SplitPath(args, text);
        // A refused type fails the script, whereas a refused tap is only printed.
        if (auto reason = UiDriver::Type(node(path), text)) ScenarioFail(*reason);
    };
}
