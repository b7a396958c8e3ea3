#pragma once
// TextureCache: the engine's textures as the rasterizer draws them (raster/raster_image.h), for one
// render backend. A texture is made into a picture (a level of it) the first time it is drawn and again
// only when its revision changes (a painter's render target changes every stroke; only the part it
// says was drawn into is read then, the rest is transparent). A picture file whose pixels nobody has
// asked for yet is read straight from its file, so that drawing it leaves no decoded copy in the engine
// texture. Sprites drawn much smaller than their pixels use a reduced copy (each level half the size of
// the one before, averaged by alpha), made on first use, so that downscaled art stays smooth.
//
// A picture file is decoded and made into a level on a worker thread, never in the frame that draws
// it: a level already made stands in until the new one is done (a sprite zooming in), and a picture
// with none is not drawn until it is (Redraw::Request then), a frame or two after it first shows; a
// cache that waits for pictures (a screenshot's) waits for the worker instead. What a coming step will
// show is asked for ahead (resources/warm_up.h): each drawn frame the cache takes those requests, the
// newest first, keeps a few decoding on workers and stores those that are done (at the level
// a picture takes drawn at its own size on the art's 1080 × 1920 canvas, as the output shows it), so
// that their first draw finds a level to show. A warmed picture not drawn within a few seconds is given
// back sooner than others, and so is a level no longer drawn while another level of its picture is (a
// sprite that zoomed in or out keeps only the level it is drawn at).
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

#include "raster/raster_image.h"
#include "resources/png_decode.h"
#include "resources/texture.h"

class TextureCache {
  public:
    static constexpr int kLevels = 6;

    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The picture of `texture` at `level` (0 is full size; level L is 2^L times smaller, rounded up),
    // made or updated as needed; null for a texture of no pixels, or when it cannot be made (logged once
    // per texture). `level` becomes the level returned: another one already made while the picture
    // decodes for this one.
    const RasterImage* Get(const std::shared_ptr<Texture>& texture, int& level);
    // Whether a draw waits for a picture file being made (every picture shows in the first frame that
    // draws it) rather than drawing without it until it is ready (no frame waits). Off at first.
    void SetWaitForPictures(bool wait) { waitForPictures_ = wait; }
    // The output drawn into, in pixels: a warm-up makes the level a picture takes there at its own size
    // on the canvas.
    void SetOutputSize(int width, int height) { outputWidth_ = width, outputHeight_ = height; }

    // Whether some level of the texture's picture is made and up to date, or it cannot be made: a draw
    // of it shows at once.
    bool HasPicture(const std::shared_ptr<Texture>& texture) const;

    // Size of a level of a texture of size n.
    static int LevelSize(int n, int level);
    // The level to draw `sourceW` × `sourceH` texels into `destW` × `destH` pixels: the smallest picture
    // that still has at least one texel per output pixel along both axes.
    static int LevelFor(float sourceW, float sourceH, float destW, float destH);

    // The pixels of one level of a picture, made on a worker: empty when the file did not decode.
    struct LevelPixels {
        std::unique_ptr<RasterImage> image;
        int level = 0;
    };

    // Called once per drawn frame: drops the entries of freed textures and those not drawn lately, and
    // moves the warm-up on.
    void EndFrame();
    size_t size() const { return entries_.size(); }
    // Bytes of the levels held.
    size_t bytes() const;

  private:
    struct Entry {
        std::weak_ptr<Texture> owner;
        std::unique_ptr<RasterImage> levels[kLevels];
        uint64_t revisions[kLevels] = {};
        uint64_t drawn[kLevels] = {};  // the frame each level was last drawn in (or made)
        PixelRect madeFrom;  // the part of the texture level 0 was made from (transparent outside it)
        uint64_t lastUsed = 0;
        bool failed = false;
        bool warmedOnly = false;             // uploaded by a warm-up and not drawn since
        std::future<LevelPixels> preparing;  // a new level, made from the picture file on a worker
    };
    // The entry of `texture`, made (or renewed for a new texture at a freed one's address) as needed.
    Entry& EntryFor(const std::shared_ptr<Texture>& texture);
    // Get for the entry of `texture`.
    const RasterImage* PictureOf(Entry& entry, const std::shared_ptr<Texture>& texture, int& level);
    // Brings the entry's `level` up to date over the part of the texture changed since it was made, when
    // the texture knows that part (a painter's canvas drawn stroke by stroke): the pixels of making it
    // again, at the cost of the part. Null when it cannot.
    const RasterImage* Update(Entry& entry, Texture& texture, int level);
    // Makes `level` from the texture's pixels in memory (decoding them when they are not) and stores it.
    const RasterImage* Upload(Entry& entry, Texture& texture, int level);
    // Makes `level` of w × h RGBA8 pixels and stores it as the entry's picture of that level.
    const RasterImage* Store(Entry& entry, const Texture& texture, int level, const uint8_t* rgba, int w,
                             int h);
    // Stores a level made on a worker.
    const RasterImage* Store(Entry& entry, const Texture& texture, LevelPixels prepared);
    // Takes new warm-up requests; uploads one that is decoded, starts the next ones.
    void WarmUpStep();
    // The level a warm-up uploads: the one the picture takes drawn at its own size on the canvas.
    int WarmLevel(const Texture& texture) const;
    // Gives back the levels of `entry` not drawn lately while another of its levels was drawn since.
    void LetGoOfOtherLevels(Entry& entry) const;
    // Whether some level of `entry` is uploaded and up to date.
    static bool Uploaded(const Entry& entry, const Texture& texture);
    // The uploaded level of `entry` nearest to `level` (other than `level`) that is up to date, or -1.
    static int StandIn(const Entry& entry, const Texture& texture, int level);

    std::unordered_map<const Texture*, Entry> entries_;
    uint64_t frame_ = 0;
    int outputWidth_ = 0, outputHeight_ = 0;
    bool waitForPictures_ = false;
    std::vector<uint32_t> scratch_[2];  // reduced pixel levels while they are made
    struct WarmJob {
        std::weak_ptr<Texture> texture;
        std::future<LevelPixels> pixels;
    };
    static constexpr size_t kWarmDecodes = 3;  // warm-up decodes under way at once
    std::deque<std::weak_ptr<Texture>> warmQueue_;
    std::vector<WarmJob> warming_;
};
