#pragma once
// The headless scenario player: reads a script line by line, drives the game the way a tester with a
// finger and a clock would, and prints one JSON line per query.
#include <functional>
#include <istream>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>

#include "core/reflection.h"

// A failing script line: the player prints {"error": message, "line": N} and stops.
[[noreturn]] inline void ScenarioFail(std::string message) {
    throw std::runtime_error(std::move(message));
}

class ScenarioPlayer {
  public:
    // While a player exists, the game reads the script's clock and network setting.
    ScenarioPlayer(std::ostream& out);
    ~ScenarioPlayer();
    ScenarioPlayer(const ScenarioPlayer&) = delete;
    ScenarioPlayer& operator=(const ScenarioPlayer&) = delete;

    // Runs every line; returns the exit status (0 at the end or on quit, 2 after a failing line).
    int Run(std::istream& in);

    // Advances n headless frames of 1/60 s.
    static void AdvanceFrames(int n);
    // The script line "scene NAME": loads the scene and runs frames until its Start has run; a scene
    // that cannot start fails the line (ScenarioFail).
    static void StartScene(const std::string& name);
    // How each of those frames runs: RunFrame (app.h) unless replaced, e.g. by a benchmark that draws
    // and times every frame. An empty runner restores RunFrame.
    using FrameRunner = std::function<void(float dt)>;
    static void SetFrameRunner(FrameRunner runner);

    using Handler = std::function<void(const std::string& args)>;
    using CommandTable = std::map<std::string, Handler, std::less<>>;

  private:
    void Execute(const std::string& line);
    void Print(const Json& value);
    void AddCommands();

    std::ostream& out_;
    CommandTable commands_;
    bool quit_ = false;
};
