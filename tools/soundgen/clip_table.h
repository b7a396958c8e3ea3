#pragma once
// The sound pack: every clip the game plays, by the name it is loaded under, with its recipe.
#include <cstdint>
#include <span>
#include <string_view>

#include "signal.h"

enum class ClipKind { Effect, Music };

struct ClipRecipe {
    std::string_view name;
    ClipKind kind;
    Signal (*render)(uint32_t seed);  // seed: drawn from the name, so every clip has its own noise
};

// The sound manager's clip fields in their declaration order, then the other effects the scenes
// play, then the music tracks.
std::span<const ClipRecipe> SoundPack();
