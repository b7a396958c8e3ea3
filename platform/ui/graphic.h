#pragma once
// Graphic: a visible UI element (Image, Text). It takes pointer hits inside its RectTransform when
// `raycastTarget` is set and it is enabled on an active node.
#include "core/component.h"
#include "core/math.h"

class RectTransform;
class Tweener;

class Graphic : public Component {
  public:
    Color color = Color::white();
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // The colour's alpha times the alpha of the canvas groups above (what the node is drawn with).
    float EffectiveAlpha() const;
    // Takes part in the hit test: enabled on an active node, a raycast target.
    bool IsRaycastable() const;

    // Tweens of the colour's alpha, or of the whole colour.
    Tweener DOFade(float endAlpha, float duration);
    Tweener DOColor(Color endColor, float duration);
};
