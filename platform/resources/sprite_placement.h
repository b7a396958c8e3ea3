#pragma once
// Where a sprite's pivot lies and how many of its pixels make a world unit, as the art manifest and the
// sidecar files give them: {"w": W, "h": H, "pivot": [px, py], "ppu": P}.
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/math.h"
#include "resources/sprite.h"

struct SpritePlacement {
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = Sprite::kDefaultPixelsPerUnit;
};

// Reads one entry; a field that is present but unusable keeps its default and is described in `problem`
// (empty when the entry is fine).
SpritePlacement ReadPlacement(const nlohmann::json& entry, std::string& problem);

// The manifest.json of one asset root: placements by resource path.
class ArtManifest {
  public:
    // Reads `<root>manifest.json`; an absent file is an empty manifest, a damaged one is logged.
    static ArtManifest Load(const std::string& root);
    std::optional<SpritePlacement> Find(const std::string& path) const;

  private:
    std::map<std::string, SpritePlacement, std::less<>> entries_;
};

// The sidecar "<path>.json" beside a PNG, when there is one (a damaged sidecar is logged and ignored).
std::optional<SpritePlacement> ReadSidecar(const std::string& file);
