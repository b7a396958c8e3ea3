#pragma once
// CanvasGroup: alpha and interaction switches for a node and everything below it. Alphas of nested
// groups multiply; a group that is not interactable disables the buttons and input fields below it; a
// group that does not block raycasts lets pointer hits pass through its whole subtree. A disabled
// group has no effect.
#include "core/component.h"
#include "ui/clamped01.h"

class GameObject;
class Tweener;

class CanvasGroup : public Component {
  public:
    Clamped01 alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    // Product of the alphas of the enabled groups on the node and above it (1 when there are none).
    static float EffectiveAlpha(const GameObject* go);
    // False when an enabled group on the node or above it is not interactable.
    static bool AllowsInteraction(const GameObject* go);
    // False when an enabled group on the node or above it does not block raycasts.
    static bool AllowsRaycasts(const GameObject* go);

    Tweener DOFade(float endAlpha, float duration);
};
