#pragma once
// TextureCache: the SDL copies of the engine's textures for one SDL renderer. A texture is uploaded the
// first time it is drawn and again only when its revision changes (a painter's render target changes
// every stroke). A picture file whose pixels nobody has asked for yet is read straight from its file,
// so that drawing it leaves no decoded copy in the engine texture. Sprites drawn much smaller than their
// pixels use a reduced copy (each level half the size of the one before, averaged by alpha), made on first
// use, so that downscaled art stays smooth.
//
// Entries belong to the engine textures by identity: an entry whose texture has been freed is dropped
// (and never mistaken for a new texture at the same address); entries not drawn for a while are
// dropped too, to give their memory back.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "resources/texture.h"

struct SDL_Renderer;
struct SDL_Texture;

class TextureCache {
  public:
    static constexpr int kLevels = 6;

    // `smooth`: textures are sampled with linear filtering rather than the nearest pixel.
    TextureCache(SDL_Renderer* renderer, bool smooth);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The SDL texture of `texture` at `level` (0 is full size; level L is 2^L times smaller, rounded up),
    // uploaded or updated as needed; null when SDL cannot make it (logged once per texture).
    SDL_Texture* Get(const std::shared_ptr<Texture>& texture, int level);
    // A 1 × 1 white texture, for untextured quads.
    SDL_Texture* White() const { return white_; }

    // Size of a level of a texture of size n.
    static int LevelSize(int n, int level);

    // Called once per drawn frame: drops the entries of freed textures and those not drawn lately.
    void EndFrame();
    size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        std::weak_ptr<Texture> owner;
        SDL_Texture* levels[kLevels] = {};
        uint64_t revisions[kLevels] = {};
        uint64_t lastUsed = 0;
        bool failed = false;
    };
    SDL_Texture* Upload(Entry& entry, Texture& texture, int level);
    // The texture's pixels at full size in the SDL textures' format, into full_.
    void FullSizePixels(Texture& texture);
    void Release(Entry& entry);

    SDL_Renderer* renderer_;
    bool smooth_;
    SDL_Texture* white_ = nullptr;
    std::unordered_map<const Texture*, Entry> entries_;
    uint64_t frame_ = 0;
    std::vector<uint8_t> full_;        // the full-size pixels of the texture being uploaded
    std::vector<uint8_t> scratch_[2];  // reduced pixel levels while they are made
};
