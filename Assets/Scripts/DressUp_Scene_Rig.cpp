/*
 * Finds nodes of the character rig by child index and changes what they show. Layer goes through
 * Body and Body through Child, so a null at one step passes down the chain and the setters ignore
 * it; callers can nest these calls without checks. Other helpers request textures ahead of use, or
 * turn a node into world coordinates that tweens can aim at. No state is kept here between calls.
 */
#include "Scripts/DressUp_Scene_Rig.h"

#include "Script/Utility/ScreenPoint.h"
#include "core/log.h"
#include "render/sprite_renderer.h"
#include "resources/resources.h"
#include "resources/warm_up.h"
#include "ui/canvas_space.h"
#include "ui/image.h"
#include "ui/text.h"

namespace DressUpRig {

GameObject* Child(GameObject* node, int index) {
    if (!node) return nullptr;
    Transform* child = node->transform()->GetChild(index);
    return child ? child->gameObject() : nullptr;
}

GameObject* Body(GameObject* character) {
    return Child(character, 0);
}

GameObject* Layer(GameObject* character, int bodyChild) {
    return Child(Body(character), bodyChild);
}

GameObject* Layer(GameObject* character, int bodyChild, int grandchild) {
    return Child(Layer(character, bodyChild), grandchild);
}

SpriteRenderer* Renderer(GameObject* node) {
    return node ? node->GetComponent<SpriteRenderer>() : nullptr;
}

// A sprite renderer wins over a UI image when a node has both. The loaded sprite is assigned
// unchecked, so a null result replaces the old picture.
void SetSprite(GameObject* node, const std::string& path) {
    if (!node) return;
    if (auto* renderer = node->GetComponent<SpriteRenderer>())
        renderer->sprite = Resources::LoadSprite(path);
    else if (auto* image = node->GetComponent<Image>())
        image->sprite = Resources::LoadSprite(path);
}

std::shared_ptr<Texture> PrefetchShape(const std::string& path) {
    Sprite* sprite = Resources::LoadSprite(path);
    std::shared_ptr<Texture> texture = sprite ? sprite->sharedTexture() : nullptr;
    if (!texture || texture->opaque()) return nullptr;
    texture->PrefetchOpaqueMask();
    return texture;
}

void WarmUpPicture(const std::string& path) {
    if (Sprite* sprite = Resources::LoadSprite(path)) WarmUp::Request(sprite->sharedTexture());
}

// GetComponents covers this node alone, hence the recursion into the children. A picture used by
// several nodes is requested once for each use.
void WarmUpPictures(GameObject* root) {
    if (!root) return;
    for (const SpriteRenderer* r : root->GetComponents<SpriteRenderer>())
        if (r->sprite) WarmUp::Request(r->sprite->sharedTexture());
    for (const Image* image : root->GetComponents<Image>())
        if (image->sprite) WarmUp::Request(image->sprite->sharedTexture());
    for (Transform* child : root->transform()->children()) WarmUpPictures(child->gameObject());
}

void SetSpriteEnabled(GameObject* node, bool enabled) {
    if (auto* renderer = Renderer(node)) renderer->SetEnabled(enabled);
}

void SetActive(GameObject* node, bool active) {
    if (node) node->SetActive(active);
}

void SetText(GameObject* node, const std::string& text) {
    if (auto* label = node ? node->GetComponent<Text>() : nullptr) label->text = text;
}

Vector3 WorldSpot(GameObject* node) {
    if (!node) return {};
    Transform* t = node->transform();
    if (ScreenPoint::IsUI(t)) {
        const Vector3 canvas = t->position();
        return CanvasSpace::CanvasToWorld({canvas.x, canvas.y}).value_or(Vector3{});
    }
    const SpriteRenderer* renderer = Renderer(node);
    const Sprite* sprite = renderer ? renderer->sprite : nullptr;
    // Also guards the divisions by pixels per unit below.
    if (!sprite || sprite->pixelsPerUnit() <= 0) return t->position();
    const PixelRect rect = sprite->rect();
    const Vector2 pivot = sprite->pivot();
    const float ppu = sprite->pixelsPerUnit();
    // Offset from pivot to picture centre, in local units: a 200 by 400 picture with pivot (0.5,
    // 0) at 100 pixels per unit gives (0, 2).
    const Vector3 centre{(0.5f - pivot.x) * static_cast<float>(rect.width) / ppu,
                         (0.5f - pivot.y) * static_cast<float>(rect.height) / ppu, 0};
    Vector3 world = t->LocalToWorld().Apply(centre);
    // Keeps the node's own depth, whatever the matrix made of z.
    world.z = t->position().z;
    return world;
}

// The 0 for a missing marker is a real coordinate, so a tween aimed at it still moves there.
float WorldX(GameObject* marker) {
    return marker ? marker->transform()->position().x : 0.0f;
}

float WorldY(GameObject* marker) {
    return marker ? marker->transform()->position().y : 0.0f;
}

}  // namespace DressUpRig
