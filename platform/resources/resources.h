#pragma once
// Resources: sprites and textures by resource path ("Avatars/Avatar_1"), looked up under the asset
// roots in order, so that a file under Assets/Resources/ replaces the generated one at the same path.
//
// A path names a PNG without its extension (a trailing ".png" is accepted too). A file that does not
// exist loads as nothing (null), silently: scenes and code name sprites that may be absent. A damaged
// file loads as nothing with one log line. Results are cached by path; a texture is shared by every
// sprite of its file and decoded only when its pixels are first needed. The pictures of one set of
// roots hold at most kMaxLoadedPixels pixels together (each at most kMaxPicturePixels, png_header.h):
// past that a picture loads as nothing, with one log line, so that large pictures dropped in as
// overrides cannot take all memory once decoded.
//
// Sprite placement: the manifest.json of the root the file was found in
//   {"sprites": {"<path>": {"w": W, "h": H, "pivot": [px, py], "ppu": P}}}
// gives pivot (normalised, from the bottom-left) and pixels per unit; a file without an entry takes
// them from a sidecar "<path>.json" with the same fields, else the centre and 100.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/reflection.h"
#include "resources/sprite.h"
#include "resources/texture.h"

class Resources {
  public:
    // 2 GB decoded; all the art pack's pictures together have about 260 million pixels.
    static constexpr long long kMaxLoadedPixels = 512LL * 1024 * 1024;

    // The roots searched, in order (each a folder; a missing trailing '/' is fine). Forgets every cached
    // sprite and texture: pointers obtained before must not be used afterwards.
    static void SetRoots(std::vector<std::string> roots);
    static const std::vector<std::string>& roots();

    // Null when no root holds the file, when the path leaves the roots ("..", absolute paths) or when
    // the file is not a readable PNG.
    static Sprite* LoadSprite(std::string_view path);
    static Texture* LoadTexture(std::string_view path);

    // Bytes of decoded pixels held by the loaded textures.
    static size_t TextureBytes();
};

// Scene values: a resource path (text) or null. A missing file reads as null and is not an error.
template <>
struct FieldTraits<Sprite*> {
    static constexpr const char* kind = "sprite path or null";
    static bool Read(const Json& j, Sprite*& out, LoadContext& ctx);
    static void Write(const Sprite* v, Json& out);
};
template <>
struct FieldTraits<Texture*> {
    static constexpr const char* kind = "texture path or null";
    static bool Read(const Json& j, Texture*& out, LoadContext& ctx);
    static void Write(const Texture* v, Json& out);
};
