/*
 * Reads and writes the sprite and texture fields of scene JSON as resource paths, with null
 * standing for no resource; the pointers read belong to the Resources cache.
 */
#include "core/json.h"
#include "resources/resources.h"

namespace {
// The resource path of a scene value: true with `path` empty for null, false (and an error) otherwise.
bool ReadPath(const Json& j, std::string& path, const char* what, LoadContext& ctx) {
    if (j.is_null()) return true;
    if (j.is_string()) {
        path = j.get<std::string>();
        return true;
    }
    ctx.Error(std::string("expected a ") + what + " resource path (text) or null");
    return false;
}
}  // namespace

bool FieldTraits<Sprite*>::Read(const Json& j, Sprite*& out, LoadContext& ctx) {
    std::string path;
    if (!ReadPath(j, path, "sprite", ctx)) return false;
    // A path that loads as nothing gives null and still counts as read. Only a value that is
    // neither text nor null fails, and it leaves out unchanged.
    out = path.empty() ? nullptr : Resources::LoadSprite(path);
    return true;
}

void FieldTraits<Sprite*>::Write(const Sprite* v, Json& out) {
    out = v ? Json(v->path()) : Json(nullptr);
}

bool FieldTraits<Texture*>::Read(const Json& j, Texture*& out, LoadContext& ctx) {
    std::string path;
    if (!ReadPath(j, path, "texture", ctx)) return false;
    out = path.empty() ? nullptr : Resources::LoadTexture(path);
    return true;
}

void FieldTraits<Texture*>::Write(const Texture* v, Json& out) {
    out = v ? Json(v->path()) : Json(nullptr);
}
