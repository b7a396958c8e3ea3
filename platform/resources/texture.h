#pragma once
// Texture: an image of RGBA8 pixels, either read from a PNG file (decoded the first time its pixels are
// asked for, or ahead of that on a decode worker after Prefetch) or made by code from pixels; and, for
// the shape a burst sparkles on, a one-bit mask of its opaque pixels.
#include <algorithm>
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "resources/alpha_mask.h"
#include "resources/png_decode.h"

// A region of a texture in pixels; x and y count from the top-left pixel (the first stored row).
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const PixelRect&) const = default;
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    // The bounding box of both (an empty rectangle adds nothing).
    constexpr PixelRect Union(const PixelRect& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        const int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
        const int x1 = std::max(x + width, o.x + o.width), y1 = std::max(y + height, o.y + o.height);
        return {x0, y0, x1 - x0, y1 - y0};
    }
    // The pixels in both (empty when none).
    constexpr PixelRect Intersection(const PixelRect& o) const {
        const int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        const int x1 = std::min(x + width, o.x + o.width), y1 = std::min(y + height, o.y + o.height);
        return x0 < x1 && y0 < y1 ? PixelRect{x0, y0, x1 - x0, y1 - y0} : PixelRect{};
    }
};

class Texture {
  public:
    // A texture of a PNG file whose size was read from its header; `path` is its resource path. `opaque`
    // when the header shows that no pixel can be transparent.
    static std::shared_ptr<Texture> FromFile(std::string path, std::string file, int width, int height,
                                             bool opaque = false);
    // A texture made by code: `rgba` holds width × height × 4 bytes, top row first (a buffer of the wrong
    // size is logged and replaced by transparent pixels). `path` is only a name for inspection.
    static std::shared_ptr<Texture> FromPixels(std::string path, int width, int height,
                                               std::vector<uint8_t> rgba);
    // Transparent black pixels made by code, held only from the first time they are edited (a canvas
    // allocated at a scene's start costs nothing until it is painted; reading it reads zeros shared by
    // every blank texture).
    static std::shared_ptr<Texture> Blank(std::string path, int width, int height);

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& path() const { return path_; }
    // The file it was read from ("" for a texture made by code).
    const std::string& file() const { return file_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Known to have no transparent pixel without decoding (a file without alpha).
    bool opaque() const { return opaque_; }

    // RGBA8, width × height × 4 bytes, top row first. A file texture is decoded on the first call; a file
    // that cannot be decoded logs one line and reads as transparent pixels.
    std::span<const uint8_t> pixels();
    // Writable pixels; counts as a change (the revision goes up), so edit right after the call.
    std::span<uint8_t> EditPixels();
    // The same for a change inside `part` alone, which is remembered: a copy made of the pixels before
    // can be brought up to date over that part (ChangedSince).
    std::span<uint8_t> EditPixels(const PixelRect& part);
    // The part in which the pixels can differ from those of revision `since` (empty when they are the
    // same), when every change since then was made through EditPixels(part) and is among the last
    // kKeptChanges; else nothing: take them as changed everywhere.
    std::optional<PixelRect> ChangedSince(uint64_t since) const;
    static constexpr size_t kKeptChanges = 16;
    // Replaces every pixel (same size rule as FromPixels).
    void SetPixels(std::vector<uint8_t> rgba);
    bool decoded() const { return decoded_; }
    // Starts decoding a file texture on a decode worker, so that the first pixels() later finds the
    // pixels ready (it waits for the worker when it has not finished). Nothing for a decoded texture.
    void Prefetch();
    // Whether a prefetch is under way and not yet taken up by pixels().
    bool decoding() const { return pending_.valid(); }
    // Gives back the decoded copy of a picture file's pixels while they are still the file's (never
    // edited or replaced); the next pixels() reads the file again, and the revision stays, so a GPU copy
    // is not uploaded again. Nothing for a texture made or changed in memory, or not decoded. A finished
    // prefetch not yet taken up is given back too.
    void ForgetPixels();
    // Bytes of decoded pixels held (0 until decoded).
    size_t pixelBytes() const { return pixels_.size(); }

    // The alpha from which a pixel counts as opaque in opaqueMask().
    static constexpr uint8_t kOpaqueAlpha = 128;
    // One bit per pixel, set where its alpha is at least kOpaqueAlpha: the shape a burst sparkles on.
    // Made on the first call — taking up a prefetched mask (waiting for it when it has not finished),
    // else from the pixels, decoding the file for it without keeping the decoded copy — and kept until
    // ForgetOpaqueMask or a change of the pixels.
    const AlphaMask& opaqueMask();
    // Starts making the mask of a file texture on a decode worker, from the file, when there is none
    // and none is under way. Nothing for pixels made or changed in memory: their mask is made when asked.
    void PrefetchOpaqueMask();
    // Whether the mask is there or a finished prefetch holds it: opaqueMask() then costs no decode.
    bool opaqueMaskReady() const;
    // Gives back the mask, and a prefetch of it under way; the next opaqueMask() makes it again.
    void ForgetOpaqueMask();

    // Goes up whenever the pixels change (decoding included), so a GPU copy knows when to upload again.
    uint64_t revision() const { return revision_; }

    // A rectangle outside which every pixel is fully transparent, when the texture's writer knows one
    // (a render target's drawn part): a presenter draws only that part, and nothing when it is empty.
    // Every change of the pixels forgets it until the writer tells it again.
    const std::optional<PixelRect>& transparentOutside() const { return transparentOutside_; }
    void SetTransparentOutside(std::optional<PixelRect> rect) { transparentOutside_ = rect; }

  private:
    Texture(std::string path, std::string file, int width, int height);
    void Decode();
    // The common part of an edit: decoded pixels, a new revision.
    std::span<uint8_t> Edit();
    // A change of unknown extent: the parts changed before it no longer tell what changed.
    void ForgetChanges();
    void Adopt(std::vector<uint8_t> rgba);
    // Takes a decoded file's pixels, or logs why there are none and reads as transparent.
    void AdoptDecoded(DecodedPicture picture);
    // Whether a decoded file can be used as it is; logs why not.
    bool Usable(const DecodedPicture& picture) const;

    std::string path_;
    std::string file_;
    int width_ = 0;
    int height_ = 0;
    bool opaque_ = false;
    bool decoded_ = false;
    bool blank_ = false;            // Blank: transparent pixels not made yet
    bool changedInMemory_ = false;  // the pixels were edited or replaced since they came from the file
    bool forgotten_ = false;        // decoded pixels were given back by ForgetPixels
    uint64_t revision_ = 0;
    std::optional<PixelRect> transparentOutside_;
    struct Change {
        uint64_t revision = 0;
        PixelRect part;
    };
    std::vector<Change> changes_;  // the last edits of known parts, oldest first
    uint64_t changesFrom_ = 0;     // every change after this revision is among changes_
    std::vector<uint8_t> pixels_;
    std::future<DecodedPicture> pending_;
    std::optional<AlphaMask> mask_;
    // A mask made on a worker, with the decoded file's size and error (its pixels already dropped).
    std::future<std::pair<AlphaMask, DecodedPicture>> pendingMask_;
};
