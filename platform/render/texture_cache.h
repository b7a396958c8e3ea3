#pragma once
// TextureCache: the SDL copies of the engine's textures for one SDL renderer. A texture is uploaded the
// first time it is drawn and again only when its revision changes (a painter's render target changes
// every stroke). A picture file whose pixels nobody has asked for yet is read straight from its file,
// so that drawing it leaves no decoded copy in the engine texture. Sprites drawn much smaller than their
// pixels use a reduced copy (each level half the size of the one before, averaged by alpha), made on first
// use, so that downscaled art stays smooth.
//
// A picture file drawn at a level it has not been uploaded at, while another of its levels is uploaded
// (a sprite zooming in), is decoded on a worker thread: the uploaded level stands in until the decode is
// done (Redraw::Request then), so no frame waits for a decode. A picture drawn for the first time is
// decoded at once, unless it was asked for ahead (resources/warm_up.h): each drawn frame the cache
// takes those requests, keeps a few decoding on workers and uploads one that is done (at the smallest
// level that still covers the whole output), so its first draw finds a level to show. A warmed picture
// not drawn within a few seconds is given back sooner than others.
//
// Entries belong to the engine textures by identity: an entry whose texture has been freed is dropped
// (and never mistaken for a new texture at the same address); entries not drawn for a while are
// dropped too, to give their memory back.
#include <cstdint>
#include <deque>
#include <future>
#include <memory>
#include <unordered_map>
#include <vector>

#include "resources/png_decode.h"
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
    // uploaded or updated as needed; null when SDL cannot make it (logged once per texture). `level`
    // becomes the level returned: another uploaded one while the picture decodes for this one.
    SDL_Texture* Get(const std::shared_ptr<Texture>& texture, int& level);
    // A 1 × 1 white texture, for untextured quads.
    SDL_Texture* White() const { return white_; }

    // Size of a level of a texture of size n.
    static int LevelSize(int n, int level);

    // The pixels of one level of a picture, made on a worker: empty when the file did not decode.
    struct LevelPixels {
        std::vector<uint8_t> argb;
        int width = 0, height = 0, level = 0;
    };

    // Called once per drawn frame: drops the entries of freed textures and those not drawn lately, and
    // moves the warm-up on.
    void EndFrame();
    size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        std::weak_ptr<Texture> owner;
        SDL_Texture* levels[kLevels] = {};
        uint64_t revisions[kLevels] = {};
        uint64_t lastUsed = 0;
        bool failed = false;
        bool warmedOnly = false;             // uploaded by a warm-up and not drawn since
        std::future<LevelPixels> preparing;  // a new level, made from the picture file on a worker
    };
    // The entry of `texture`, made (or renewed for a new texture at a freed one's address) as needed.
    Entry& EntryFor(const std::shared_ptr<Texture>& texture);
    // Makes `level` from the texture's pixels (from its file when nobody decoded it) and stores it.
    SDL_Texture* Upload(Entry& entry, Texture& texture, int level);
    // Puts w × h pixels of the SDL format into the entry's SDL texture of `level`.
    SDL_Texture* Store(Entry& entry, const Texture& texture, int level, const uint8_t* pixels, int w, int h);
    // Takes new warm-up requests; uploads one that is decoded, starts the next ones.
    void WarmUpStep();
    // The level a warm-up uploads: the smallest still covering the whole output.
    int WarmLevel(const Texture& texture) const;
    // Whether some level of `entry` is uploaded and up to date.
    static bool Uploaded(const Entry& entry, const Texture& texture);
    // The uploaded level of `entry` nearest to `level` (other than `level`) that is up to date, or -1.
    static int StandIn(const Entry& entry, const Texture& texture, int level);
    void Release(Entry& entry);

    SDL_Renderer* renderer_;
    bool smooth_;
    SDL_Texture* white_ = nullptr;
    std::unordered_map<const Texture*, Entry> entries_;
    uint64_t frame_ = 0;
    std::vector<uint8_t> full_;        // the full-size pixels of the texture being uploaded
    std::vector<uint8_t> scratch_[2];  // reduced pixel levels while they are made
    struct WarmJob {
        std::weak_ptr<Texture> texture;
        std::future<LevelPixels> pixels;
    };
    static constexpr size_t kWarmDecodes = 3;  // warm-up decodes under way at once
    std::deque<std::weak_ptr<Texture>> warmQueue_;
    std::vector<WarmJob> warming_;
};
