/*
 * Finds pictures under the root folders by resource path and caches the textures and sprites made
 * from them. A path is turned into a key, the key is looked up in the cache, and only then are the
 * roots searched and the file's header read. Failures are cached as null, so a bad path is
 * searched for and logged once. The caches own what the loaders return, until SetRoots empties
 * them. Nothing here takes a lock, so calls must not overlap between threads.
 */
#include "resources/resources.h"

#include <map>
#include <memory>
#include <optional>

#include "core/log.h"
#include "resources/png_header.h"
#include "resources/sprite_placement.h"

namespace {
struct Root {
    std::string folder;                   // ends with '/'
    std::optional<ArtManifest> manifest;  // read the first time a file is found under this root
};

// The root pointer points into State::roots, so a Found must not be kept across SetRoots.
struct Found {
    Root* root = nullptr;
    std::string file;
    PngHeader header;
};

struct State {
    std::vector<std::string> folders;
    std::vector<Root> roots;
    // Null entries remember paths that load as nothing.
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites;
    // Counted from the header sizes when a texture is made, whether or not its pixels are decoded
    // yet; only SetRoots takes it back to 0.
    long long loadedPixels = 0;  // of the file textures made
};

State& S() {
    static State state;
    return state;
}

// The cache key of a resource path ("BG/Bg_1" for "BG/Bg_1" and "BG/Bg_1.png"); empty when the path
// is empty or would reach outside the roots.
std::string KeyOf(std::string_view path) {
    if (path.size() > 4 && path.substr(path.size() - 4) == ".png") path.remove_suffix(4);
    if (path.empty() || path.front() == '/') return {};
    size_t start = 0;
    // Only a whole segment equal to ".." is refused: "a/../b" gives an empty key, while "a..b/c"
    // passes.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return {};
        start = end + 1;
    }
    return std::string(path);
}

// The first root holding the file; a damaged file stops the search (it is the file meant for the path).
std::optional<Found> Locate(const std::string& key) {
    // Earlier roots win: a picture in the first root hides one with the same key in a later root.
    for (Root& root : S().roots) {
        Found f{&root, root.folder + key + ".png", {}};
        f.header = ReadPngHeader(f.file);
        if (f.header.status == PngHeader::Status::Missing) continue;
        if (f.header.status == PngHeader::Status::Damaged) {
            Debug::LogError("image \"" + f.file + "\" is damaged (" + f.header.problem + "); resource \"" +
                            key + "\" loads as nothing");
            return std::nullopt;
        }
        return f;
    }
    return std::nullopt;
}

// The texture of the file (null, remembered, when it would pass the pixels all pictures may hold).
std::shared_ptr<Texture> TextureFor(const std::string& key, const Found& found) {
    State& s = S();
    // Indexing creates a null entry at once, so the early return below leaves the refusal
    // remembered.
    std::shared_ptr<Texture>& slot = s.textures[key];
    if (slot) return slot;
    const long long pixels = static_cast<long long>(found.header.width) * found.header.height;
    // A picture that lands exactly on the limit still fits: were the limit 100 with 90 loaded, 10
    // more pixels would pass and 11 would not.
    if (pixels > Resources::kMaxLoadedPixels - s.loadedPixels) {
        Debug::LogError("image \"" + found.file + "\" is not loaded: with its " + std::to_string(pixels) +
                        " pixels the pictures loaded would hold more than " +
                        std::to_string(Resources::kMaxLoadedPixels) + "; resource \"" + key +
                        "\" loads as nothing");
        return nullptr;
    }
    s.loadedPixels += pixels;
    slot = Texture::FromFile(key, found.file, found.header.width, found.header.height, found.header.opaque);
    return slot;
}

SpritePlacement PlacementFor(const std::string& key, const Found& found) {
    Root& root = *found.root;
    // Loaded at most once per root, then kept for later sprites. An entry there beats the
    // picture's own .json file, and without either the placement defaults apply.
    if (!root.manifest) root.manifest = ArtManifest::Load(root.folder);
    if (std::optional<SpritePlacement> p = root.manifest->Find(key)) return *p;
    if (std::optional<SpritePlacement> p = ReadSidecar(root.folder + key + ".json")) return *p;
    return {};
}
}  // namespace

// Destroys every cached sprite, so pointers from earlier LoadSprite calls must not be used
// afterwards. Remembered failures go too, and those paths are searched for again.
void Resources::SetRoots(std::vector<std::string> roots) {
    State& s = S();
    s.sprites.clear();
    s.textures.clear();
    s.roots.clear();
    s.loadedPixels = 0;
    for (std::string& folder : roots) {
        // An empty folder gets no slash, since "/" would turn it into the filesystem root. The
        // loop works on references, so roots() returns the folders with their slash.
        if (!folder.empty() && folder.back() != '/') folder += '/';
        s.roots.push_back(Root{folder, std::nullopt});
    }
    s.folders = std::move(roots);
}

const std::vector<std::string>& Resources::roots() {
    return S().folders;
}

Texture* Resources::LoadTexture(std::string_view path) {
    const std::string key = KeyOf(path);
    if (key.empty()) return nullptr;
    State& s = S();
    // An entry holding null is a hit as well: the path is known to load as nothing.
    if (auto it = s.textures.find(key); it != s.textures.end()) return it->second.get();
    std::optional<Found> found = Locate(key);
    if (!found) {
        s.textures[key] = nullptr;
        return nullptr;
    }
    return TextureFor(key, *found).get();
}

Sprite* Resources::LoadSprite(std::string_view path) {
    const std::string key = KeyOf(path);
    if (key.empty()) return nullptr;
    State& s = S();
    if (auto it = s.sprites.find(key); it != s.sprites.end()) return it->second.get();
    // The null slot is made before anything can fail, so each early return below leaves the
    // failure remembered.
    std::unique_ptr<Sprite>& slot = s.sprites[key];
    // A texture already known as missing, damaged or refused spares the search and a second log
    // line.
    if (auto it = s.textures.find(key); it != s.textures.end() && !it->second) return nullptr;
    // The search runs even when the texture is cached, because the placement depends on the root
    // the file came from; TextureFor then returns the cached texture without counting its pixels
    // again.
    std::optional<Found> found = Locate(key);
    if (!found) {
        s.textures[key] = nullptr;
        return nullptr;
    }
    std::shared_ptr<Texture> texture = TextureFor(key, *found);
    if (!texture) return nullptr;
    const SpritePlacement placement = PlacementFor(key, *found);
    slot = std::make_unique<Sprite>(key, std::move(texture), placement.pivot, placement.pixelsPerUnit);
    return slot.get();
}

size_t Resources::TextureBytes() {
    size_t bytes = 0;
    for (const auto& [key, texture] : S().textures)
        if (texture) bytes += texture->pixelBytes();
    return bytes;
}
