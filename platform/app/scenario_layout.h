#pragma once
// The scenario player's view of the layout: `hit? X Y` and `buttons?`, and the screen rectangles of
// the node line. Script coordinates are pixels of the 540 × 960 frame with the origin at its top left.
#include <functional>
#include <optional>

#include "app/scenario_player.h"
#include "core/math.h"
#include "core/rect.h"

// A script's point (X, Y) on the engine's screen (bottom-left origin).
Vector2 ScriptPoint(float x, float y);
// A screen rectangle as scripts read it, [x, y, w, h] from its top-left corner; null for nothing.
Json ScriptRect(const std::optional<Rect>& screenRect);

void AddLayoutCommands(ScenarioPlayer::CommandTable& commands, std::function<void(const Json&)> print);
