#pragma once
// SpriteRenderer: draws a sprite at its node, tinted, optionally mirrored, in the order given by its
// sorting layer and its sorting order within the layer. Prepared tweens of the kinds "Fade" and "Color"
// animate it too.
#include <string>

#include "core/component.h"
#include "core/math.h"
#include "render/sorting_layer.h"
#include "resources/sprite.h"
#include "tween/tweener.h"

class SpriteRenderer : public Component {
  public:
    Sprite* sprite = nullptr;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    std::string sortingLayerName = SortingLayer::kDefault;
    int sortingOrder = 0;

    // Tweens of the tint (killed with the renderer): its alpha alone, or the whole colour.
    Tweener DOFade(float endAlpha, float duration);
    Tweener DOColor(Color end, float duration);
};
