#pragma once
// The game's entry point: command line, services, then the scenario player, a headless run or the
// window.
int RunApp(int argc, const char* const* argv);

// One frame of the running game: audio clock, then the engine's frame.
void RunFrame(float dt);
