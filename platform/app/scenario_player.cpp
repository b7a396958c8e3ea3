/*
 * Runs a scenario script line by line. Run reads a line, Execute looks its first word up in the
 * command table, and the handler acts on the game and may print JSON. A handler that cannot go on
 * calls ScenarioFail, whose exception unwinds to Run, which prints the message with the line
 * number and stops. Frames are run through AdvanceFrames, so the script decides how much play lies
 * between two commands.
 */
#include "app/scenario_player.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "app/app.h"
#include "app/game_record.h"
#include "app/json_line.h"
#include "app/node_line.h"
#include "app/node_path.h"
#include "app/play_length.h"
#include "app/scenario_ads.h"
#include "app/scenario_input.h"
#include "app/scenario_layout.h"
#include "app/scenario_services.h"
#include "audio/audio_engine.h"
#include "core/engine.h"
#include "core/json.h"
#include "core/log.h"
#include "core/scene_manager.h"
#include "core/time.h"
#include "paint/paint_canvas.h"
#include "paint/render_texture.h"
#include "render/screenshot.h"
#include "sdk/event_analytics.h"
#include "services/application.h"
#include "storage/player_prefs.h"
#include "ui/button.h"

namespace {
std::string Trim(std::string_view s) {
    const size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    const size_t e = s.find_last_not_of(" \t\r");
    // Both ends are included, hence the + 1: for "  ab " b is 2, e is 3 and the length is 2.
    return std::string(s.substr(b, e - b + 1));
}

// Splits off the first word; `rest` gets the remainder (trimmed).
std::string FirstWord(const std::string& text, std::string& rest) {
    // After the trim the text cannot start with a blank, so an empty first word means that the
    // whole text was blank.
    const std::string t = Trim(text);
    const size_t space = t.find_first_of(" \t");
    if (space == std::string::npos) {
        rest.clear();
        return t;
    }
    rest = Trim(std::string_view(t).substr(space + 1));
    return t.substr(0, space);
}

// A script line is at most this long; a longer one (or a file without line ends) is no script.
constexpr size_t kMaxLineBytes = 64 * 1024;

// The next line of a script into `line` (without its end); false at the end of the input. A line that
// is too long, or holds a NUL byte (the file is not text), fails with ScenarioFail.
bool ReadLine(std::istream& in, std::string& line) {
    line.clear();
    // Takes single bytes from the stream buffer, so the limit is checked before a byte is stored;
    // std::getline would first read the whole overlong line into memory.
    std::streambuf* buffer = in.rdbuf();
    for (int c = buffer->sbumpc();; c = buffer->sbumpc()) {
        if (c == std::char_traits<char>::eof()) {
            // sbumpc leaves the stream's state alone, so eofbit is set by hand. A last line
            // without a line end still counts; the call after it finds nothing and returns false.
            in.setstate(std::ios::eofbit);
            return !line.empty();
        }
        if (c == '\n') return true;
        if (c == '\0') ScenarioFail("the script is not text (it holds a NUL byte)");
        // Tested before the append, so a line of exactly 65536 bytes passes and the next byte
        // fails unless it is the line end.
        if (line.size() == kMaxLineBytes)
            ScenarioFail("the line is longer than " + std::to_string(kMaxLineBytes) + " bytes");
        line += static_cast<char>(c);
    }
}

double ParseNumber(const std::string& text, const char* what) {
    if (auto v = FiniteNumber(text)) return *v;
    ScenarioFail(std::string("expected ") + what);
}

// from_chars accepts no leading blank or plus sign and reports a number outside the range of int
// as an error. The test of p refuses leftovers such as the "a" in "12a".
int ParseInt(const std::string& text, const char* what) {
    int v = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    if (ec != std::errc() || p != end) ScenarioFail(std::string("expected ") + what);
    return v;
}
}  // namespace

ScenarioPlayer::ScenarioPlayer(std::ostream& out) : out_(out) {
    AddCommands();
    StartScenarioServices();
}

// Counterpart of the services call in the constructor; it also runs when a script ended with an
// error, since Run returns a code instead of throwing.
ScenarioPlayer::~ScenarioPlayer() {
    RestoreScenarioServices();
}

namespace {
// A static inside a function is created on first use, so it does not depend on the order in which
// other statics are set up. The one runner serves all players.
ScenarioPlayer::FrameRunner& Runner() {
    static ScenarioPlayer::FrameRunner runner;
    return runner;
}
}  // namespace

void ScenarioPlayer::SetFrameRunner(FrameRunner runner) {
    Runner() = std::move(runner);
}

// The quit request is tested before each frame, so even a long wait ends as soon as the game asks
// to quit. Without a runner the frames go to RunFrame.
void ScenarioPlayer::AdvanceFrames(int n) {
    for (int i = 0; i < n && !Application::quitRequested(); ++i) {
        if (Runner())
            Runner()(1.0f / 60);
        else
            RunFrame(1.0f / 60);
    }
}

void ScenarioPlayer::StartScene(const std::string& name) {
    if (name.empty()) ScenarioFail("scene needs a name");
    if (SceneManager::BuildIndexOf(name) < 0) ScenarioFail("no scene \"" + name + "\" in the build list");
    // Taken before the load, because the check at the end compares counts. The scene's name would
    // not do: a script may load the scene that is already active.
    const uint64_t before = SceneManager::loadCount();
    SceneManager::LoadScene(name);
    AdvanceFrames(1);  // step 1 loads it, step 3 runs its Start
    // A load held back while its pictures are made (SceneManager::SetPreparer) happens a few frames on.
    for (int i = 0; i < kMaxFrames && SceneManager::loadPending(); ++i) AdvanceFrames(1);
    // An unchanged count means that no load took place in the frames above, be it through a
    // failure, a quit request or the limit on the wait.
    if (SceneManager::loadCount() == before) ScenarioFail(SceneManager::lastError());
}

void ScenarioPlayer::Print(const Json& value) {
    out_ << JsonLine(value) << '\n';
    // Flushed after each line, so a program reading the output through a pipe gets the answer
    // before it sends the next command.
    out_.flush();
}

// Returns 0 at the end of the script, after the quit command or when the game quits, and 2 at the
// first line that fails; the lines after that one are not run.
int ScenarioPlayer::Run(std::istream& in) {
    std::string line;
    int number = 0;
    while (!quit_) {
        try {
            // Counted before the read, so a failure inside ReadLine names the right line. Blank
            // lines and comments count too, which keeps the number in step with the script.
            ++number;
            if (!ReadLine(in, line)) break;
            const std::string text = Trim(line);
            if (text.empty() || text[0] == '#') continue;
            Execute(text);
        } catch (const std::exception& e) {
            Print(Json{{"error", e.what()}, {"line", number}});
            return 2;
        }
        // The request can come up during frames run by the command just executed, so it is looked
        // at after each one.
        if (Application::quitRequested()) {  // the game itself quit (the no-network panel's Quit)
            Print(Json{{"quit", "game"}});
            return 0;
        }
    }
    return 0;
}

void ScenarioPlayer::Execute(const std::string& line) {
    std::string args;
    const std::string command = FirstWord(line, args);
    // find leaves the table unchanged for an unknown word, where [] would add an empty handler.
    auto it = commands_.find(command);
    if (it == commands_.end()) ScenarioFail("unknown command \"" + command + "\"");
    it->second(args);
}

void ScenarioPlayer::AddCommands() {
    // Shared by get, canvas and the input commands. A path that leads nowhere ends the command
    // here, so the handlers use the result without testing for null. It captures nothing and can
    // be copied into them freely.
    auto node = [](const std::string& path) {
        if (path.empty()) ScenarioFail("a node path is missing");
        std::string error;
        GameObject* go = ResolveNodePath(path, error);
        if (!go) ScenarioFail(error);
        return go;
    };

    commands_["scene"] = [](const std::string& name) { StartScene(name); };
    commands_["wait"] = [](const std::string& a) {
        // ParseNumber refuses text that is no number, FramesFor a number out of range. "wait 1.5"
        // runs 90 frames.
        const auto frames = FramesFor(ParseNumber(a, "seconds"));
        if (!frames) ScenarioFail(std::string("wait needs ") + kPlaySecondsRange);
        AdvanceFrames(*frames);
    };
    commands_["frames"] = [](const std::string& a) {
        const int n = ParseInt(a, "a frame count");
        if (n < 0 || n > kMaxFrames)
            ScenarioFail("frames needs a count from 0 to " + std::to_string(kMaxFrames) +
                         " (a week of frames)");
        AdvanceFrames(n);
    };
    // The printing handlers hold this, so the player has to stay at the same address while its
    // table is in use.
    commands_["scene?"] = [this](const std::string&) {
        Print(Json{{"scene", SceneManager::GetActiveScene().name}});
    };
    commands_["time?"] = [this](const std::string&) {
        Print(Json{{"time", Time::timeAsDouble}, {"frame", Time::frameCount}});
    };
    commands_["log"] = [this](const std::string&) { Print(Json{{"log", Debug::TakeLines()}}); };
    commands_["sounds"] = [this](const std::string&) {
        Print(Json{{"sounds", AudioEngine::TakePlayedEffects()}});
    };
    commands_["events"] = [this](const std::string&) {
        Json events = Json::array();
        for (const AnalyticsEvent& e : EventAnalyticsSdk::TakeLoggedEvents())
            events.push_back(Json{{"name", e.name}, {"param", e.param}, {"value", e.value}});
        Print(Json{{"events", events}});
    };
    commands_["get"] = [this, node](const std::string& path) { Print(DescribeNode(node(path), path)); };
    commands_["field"] = [this](const std::string& reference) {
        // Splits at the first dot; all that follows is passed on as the field's name, including an
        // index in brackets, which only @ paths split off.
        const size_t dot = reference.find('.');
        if (dot == std::string::npos) ScenarioFail("field needs TYPE.NAME");
        const std::string type = reference.substr(0, dot), name = reference.substr(dot + 1);
        Component* c = FirstComponentOfType(type);
        if (!c) ScenarioFail("no loaded object has a component \"" + type + "\"");
        // A component without type information is treated as having no such field.
        const FieldInfo* f = c->type() ? c->type()->FindField(name) : nullptr;
        if (!f) ScenarioFail("\"" + type + "\" has no field \"" + name + "\"");
        Print(Json{{"field", reference}, {"value", f->write(c)}});
    };
    commands_["bound"] = [this](const std::string& method) {
        if (method.find('.') == std::string::npos) ScenarioFail("bound needs TYPE.METHOD");
        Json bound = Json::array();
        Engine::Instance().ForEachObject(true, [&](GameObject* go) {
            const Button* button = go->GetComponent<Button>();
            if (!button) return true;
            const std::vector<std::string> labels = button->onClick.labels();
            // The method is compared with whole labels, so part of a name finds nothing. Buttons
            // on inactive objects are listed as well and told apart by the active key.
            if (std::find(labels.begin(), labels.end(), method) == labels.end()) return true;
            bound.push_back(Json{{"path", go->Path()},
                                 {"active", go->activeInHierarchy()},
                                 {"enabled", button->enabled() && button->IsInteractable()}});
            return true;
        });
        Print(Json{{"bound", bound}});
    };
    commands_["game"] = [this](const std::string& field) {
        Print(Json{{"game", field}, {"value", GameRecordField(field)}});
    };
    commands_["game-set"] = [](const std::string& a) {
        std::string value;
        // The value is the rest of the line, so it may contain spaces.
        const std::string field = FirstWord(a, value);
        SetGameRecordField(field, value);
    };
    commands_["prefs"] = [this](const std::string& a) {
        std::string rest;
        // FirstWord is applied twice: "set-text title Hello there" gives the verb set-text, the
        // key title and the value "Hello there". The key is tested before the verb, so an unknown
        // verb on its own gets the message about the key.
        const std::string verb = FirstWord(a, rest);
        std::string value;
        const std::string key = FirstWord(rest, value);
        if (key.empty()) ScenarioFail("prefs " + verb + " needs a key");
        if (verb == "set-int") {
            PlayerPrefs::SetInt(key, ParseInt(value, "a whole number"));
        } else if (verb == "set-text") {
            PlayerPrefs::SetString(key, value);
        } else if (verb == "delete") {
            PlayerPrefs::DeleteKey(key);
        } else if (verb == "get") {
            // The variant keeps three answers apart, so a script can tell a stored 0 or an empty
            // text from a key that is not there.
            const PrefValue v = PlayerPrefs::Lookup(key);
            if (auto* i = std::get_if<int>(&v))
                Print(Json{{"key", key}, {"int", *i}});
            else if (auto* t = std::get_if<std::string>(&v))
                Print(Json{{"key", key}, {"text", *t}});
            else
                Print(Json{{"key", key}, {"absent", true}});
        } else {
            ScenarioFail("prefs takes set-int, set-text, delete or get");
        }
    };
    commands_["pause"] = [](const std::string&) { Engine::Instance().SendApplicationPause(true); };
    commands_["resume"] = [](const std::string&) { Engine::Instance().SendApplicationPause(false); };
    // Only sets the flag; Run's loop condition sees it before another line is read.
    commands_["quit"] = [this](const std::string&) { quit_ = true; };

    // These helpers fill the same table. A name assigned twice keeps the later handler, so a new
    // command needs a name that no other group uses.
    AddServiceCommands(commands_);
    AddInputCommands(
        commands_, [this](const Json& j) { Print(j); }, node);
    AddLayoutCommands(commands_, [this](const Json& j) { Print(j); });

    commands_["screenshot"] = [](const std::string& file) {
        if (file.empty()) ScenarioFail("screenshot needs a file name");
        std::string error;
        if (!Screenshot::Write(file, error)) ScenarioFail(error);
    };

    commands_["canvas"] = [this, node](const std::string& path) {
        GameObject* go = node(path);
        const PaintCanvasSource* painter = PaintCanvas::Find(go);
        // A node without a painter and a painter without a target fail with different messages,
        // because the second may just need more frames before the query.
        if (!painter) ScenarioFail("\"" + path + "\" has no painter");
        const RenderTexture* target = painter->paintCanvasTarget();
        if (!target)
            ScenarioFail("the painter on \"" + path + "\" has no render target (it is not initialised)");
        // The pixel count and the hash let a script compare a painting without writing an image.
        Print(Json{{"path", path},
                   {"w", target->width()},
                   {"h", target->height()},
                   {"painted", PaintCanvas::PaintedPixels(*target)},
                   {"hash", PaintCanvas::Hash(*target)}});
    };

    AddAdCommands(commands_, [this](const Json& j) { Print(j); });
}
