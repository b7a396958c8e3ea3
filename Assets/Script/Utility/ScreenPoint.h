#pragma once
// ScreenPoint: where a node is on the screen, and back, for UI nodes and world objects alike. The
// makeup brushes are UI nodes (their world positions are canvas pixels, CanvasSpace converts them),
// while the painters and dragged props live in the world (seen through a camera); the brush code asks
// these two functions and does not care which kind of node it holds.
//
// Screen points are pixels from the bottom-left corner. For world objects, z is the depth along the
// camera's view axis, as Camera::WorldToScreenPoint gives it; for UI nodes z carries the node's own z.
#include <optional>

#include "core/math.h"

class Camera;
class Transform;

namespace ScreenPoint {

// True for a node under a UI canvas.
bool IsUI(const Transform* node);

// The screen point of the node's world position; nothing for a world object while there is no camera
// (`camera` null: the main camera).
std::optional<Vector3> Of(const Transform* node, const Camera* camera = nullptr);

// The world position that puts the node at `screen` (same conventions); nothing as above.
std::optional<Vector3> ToWorld(const Transform* node, Vector3 screen, const Camera* camera = nullptr);

}  // namespace ScreenPoint
