/*
 * Stateless helpers that work on scene objects looked up by name or handed in by the caller.
 * Lookups by name go through Named, and the helpers built on it test for its null, so a missing
 * object costs one step and not the whole sequence. Pictures are matched by name: WearChoice reads
 * the name off the chosen option, finds the sprite of that name in a list and puts it on the doll
 * layer of the turn. Fades, scales and jumps are only started here and run on after the call
 * returns.
 */
#include "MiniGameScene.h"

#include "Scripts/PrefsKeys.h"
#include "audio/audio_source.h"
#include "core/log.h"
#include "core/transform.h"
#include "render/particle_system.h"
#include "render/sprite_renderer.h"
#include "resources/sprite.h"
#include "tween/tweener.h"
#include "ui/box_collider_2d.h"
#include "ui/canvas_group.h"
#include "ui/image.h"
#include "ui/text.h"

namespace MiniGameScene {

namespace {
// The first picture of `items` named like the one `option` shows, or null.
Sprite* FirstNamedLike(const std::vector<Sprite*>& items, GameObject* option) {
    // An option without a renderer or sprite gives an empty name, which must match nothing and so
    // ends the search before the loop.
    const std::string name = PictureName(option);
    if (name.empty()) return nullptr;
    for (Sprite* item : items)
        if (item && SpriteName(item) == name) return item;
    return nullptr;
}
}  // namespace

GameObject* Named(const std::string& name) {
    GameObject* found = GameObject::Find(name);
    if (!found) Debug::LogWarning("The mini game has no object \"" + name + "\"; its step is skipped");
    return found;
}

// The index must be zero or more, since only its upper bound is tested. A null node gives null, so
// calls can be chained on a failed lookup.
GameObject* Child(GameObject* node, int index) {
    if (!node || index >= node->transform()->childCount()) return nullptr;
    return node->transform()->GetChild(index)->gameObject();
}

void SetActive(GameObject* node, bool active) {
    if (node) node->SetActive(active);
}

std::string SpriteName(const Sprite* sprite) {
    if (!sprite) return "";
    const std::string& path = sprite->path();
    // For "Dress/Lehenga_3" the slash is at 5 and the name starts at 6, giving "Lehenga_3". A path
    // without a slash is already the name.
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string PictureName(GameObject* node) {
    auto* renderer = node ? node->GetComponent<SpriteRenderer>() : nullptr;
    return renderer ? SpriteName(renderer->sprite) : "";
}

void SetPicture(GameObject* node, Sprite* sprite) {
    if (auto* renderer = node ? node->GetComponent<SpriteRenderer>() : nullptr) renderer->sprite = sprite;
}

bool WearChoice(GameObject* option, const std::vector<Sprite*>& items, int turn, int lastTurn,
                const std::vector<Ref<GameObject>>& layers, const std::vector<Ref<GameObject>>& icons) {
    Sprite* picture = FirstNamedLike(items, option);
    // These refusals are silent, unlike the one below. With lastTurn 3, turn 4 returns false
    // quietly, while turn 3 with just three layers is logged as an error.
    if (!picture || turn > lastTurn) return false;
    const auto index = static_cast<size_t>(turn);
    if (turn < 0 || index >= layers.size() || !layers[index]) {
        Debug::LogError("The mini game's turn " + std::to_string(turn) + " has no doll layer");
        return false;
    }
    GameObject* layer = layers[index];
    layer->SetActive(true);
    if (auto* renderer = layer->GetComponent<SpriteRenderer>()) {
        renderer->sprite = picture;
        renderer->SetEnabled(true);
        if (renderer->color.a == 0) renderer->DOFade(1, 0.5f);
    }
    // Only the y scale is tested, and only for exactly 0, so a layer that already shows keeps its
    // scale and just swaps its picture.
    if (layer->transform()->localScale().y == 0) layer->transform()->DOScale(Vector3{1, 1, 1}, 0.2f);
    // The icon is optional: a list shorter than the layers skips the tint and the choice still
    // counts.
    GameObject* icon = index < icons.size() ? icons[index].get() : nullptr;
    if (auto* renderer = icon ? icon->GetComponent<SpriteRenderer>() : nullptr)
        renderer->DOColor(Color::white(), 0.5f);
    return true;
}

void SetColliderEnabled(GameObject* button, bool enabled) {
    if (auto* collider = button ? button->GetComponent<BoxCollider2D>() : nullptr)
        collider->SetEnabled(enabled);
}

// The target's z is 0, so the button's local depth ends at 0 whatever it was before.
void JumpTo(GameObject* button, float x, float y) {
    if (button) button->transform()->DOLocalJump({x, y, 0}, 1, 1, 0.5f);
}

CanvasGroup* Group(const std::string& name) {
    GameObject* node = Named(name);
    auto* group = node ? node->GetComponent<CanvasGroup>() : nullptr;
    if (node && !group) Debug::LogWarning("The mini game's \"" + name + "\" has no canvas group");
    return group;
}

// The group must not be null. Group can return null, so its result has to be tested before it is
// passed here.
void SetTappable(CanvasGroup* group, bool tappable) {
    group->interactable = tappable;
    group->blocksRaycasts = tappable;
}

void FadeOverlay(const std::string& name, float alpha, float duration) {
    CanvasGroup* group = Group(name);
    if (!group) return;
    // Any target above 0 counts as a fade in, so a fade from 1 down to 0.5 leaves the overlay
    // catching taps.
    if (alpha > 0) {
        group->blocksRaycasts = true;
        group->DOFade(alpha, duration);
    } else {
        group->DOFade(alpha, duration).OnComplete([group] { group->blocksRaycasts = false; });
    }
}

Image* BarFill(const std::string& name) {
    GameObject* fill = Child(Named(name), 0);
    auto* image = fill ? fill->GetComponent<Image>() : nullptr;
    // A missing bar is logged twice, once by Named and once here, because Child turns the null
    // node into a null fill.
    if (!image) Debug::LogWarning("The mini game's loading bar \"" + name + "\" has no fill image");
    return image;
}

// The balance is read once per call, so a later change shows only after another call.
void ShowGems(const std::string& name) {
    GameObject* node = Named(name);
    if (auto* text = node ? node->GetComponent<Text>() : nullptr)
        text->text = std::to_string(PrefsKeys::GemsTotal.Get());
}

void PlayBurst(const std::string& name) {
    GameObject* node = Named(name);
    if (auto* burst = node ? node->GetComponent<ParticleSystem>() : nullptr) burst->Play();
}

void PlaySource(const std::string& name) {
    GameObject* node = Named(name);
    if (auto* source = node ? node->GetComponent<AudioSource>() : nullptr) source->Play();
}

}  // namespace MiniGameScene
