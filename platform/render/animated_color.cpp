/*
 * Keeps two lists of adapters and asks them in registration order until one accepts the node, so a
 * node with two coloured components answers for the adapter registered first. Alpha setters are
 * asked when no colour is found.
 */
#include "render/animated_color.h"

#include <vector>

#include "core/game_object.h"
#include "render/sprite_renderer.h"

namespace {
struct Adapters {
    std::vector<AnimatedColor::ColorSlot> colors;
    std::vector<AnimatedColor::AlphaSetter> alphas;
};
// Built on first use, so adapters registered by static initialisers in other source files find it
// ready whichever runs first.
Adapters& Table() {
    static Adapters table;
    return table;
}

[[maybe_unused]] const bool kSpriteRendererRegistered = [] {
    AnimatedColor::RegisterColor([](GameObject* go) -> Color* {
        auto* renderer = go->GetComponent<SpriteRenderer>();
        return renderer ? &renderer->color : nullptr;
    });
    return true;
}();
}  // namespace

namespace AnimatedColor {

void RegisterColor(ColorSlot slot) {
    Table().colors.push_back(std::move(slot));
}

void RegisterAlpha(AlphaSetter setter) {
    Table().alphas.push_back(std::move(setter));
}

Color* ColorOf(GameObject* node) {
    for (const ColorSlot& slot : Table().colors)
        if (Color* c = slot(node)) return c;
    return nullptr;
}

bool SetAlpha(GameObject* node, float alpha) {
    if (Color* c = ColorOf(node)) {
        c->a = alpha;
        return true;
    }
    for (const AlphaSetter& set : Table().alphas)
        if (set(node, alpha)) return true;
    return false;
}

}  // namespace AnimatedColor
