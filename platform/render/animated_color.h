#pragma once
// The colours the animator's "color" and "alpha" tracks drive: each engine folder with coloured
// components registers how to reach them (sprite renderers here, images, texts and canvas groups in the
// UI), so the animator does not depend on the folders after it.
#include <functional>

#include "core/math.h"

class GameObject;

namespace AnimatedColor {
// The node's colour if this adapter's component is on it, else null.
using ColorSlot = std::function<Color*(GameObject*)>;
// Sets an alpha that is not part of a colour (a canvas group's); false when the node has none.
using AlphaSetter = std::function<bool(GameObject*, float alpha)>;

void RegisterColor(ColorSlot slot);
void RegisterAlpha(AlphaSetter setter);

// The colour of the first adapter that knows the node (in registration order), or null.
Color* ColorOf(GameObject* node);
// The node's alpha: its colour's alpha, else the first alpha setter's; false when it has neither.
bool SetAlpha(GameObject* node, float alpha);
}  // namespace AnimatedColor
