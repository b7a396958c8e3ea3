/*
 * The sprite renderer takes precedence: on a node that has both components the image keeps its
 * sprite, and a node with neither is left unchanged.
 */
#include "Script/Utility/FrameSprite.h"

#include "render/sprite_renderer.h"
#include "ui/image.h"

void ShowFrame(GameObject* node, Sprite* frame) {
    if (!node) return;
    if (auto* renderer = node->GetComponent<SpriteRenderer>())
        renderer->sprite = frame;
    else if (auto* image = node->GetComponent<Image>())
        image->sprite = frame;
}
