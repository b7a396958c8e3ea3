/*
 * Keeps an image's pixels, its opaque mask and its change history in step. Pixels come from a PNG,
 * decoded in place or taken from a worker's future, from a buffer handed over by code, or from
 * shared zeros until a blank texture is first edited. The size is fixed at construction, so a
 * buffer or file of another size becomes transparent pixels. Edits raise the revision, drop the
 * mask and request a redraw. Worker jobs copy what they need and do not touch the texture, whose
 * own members have no lock.
 */
#include "resources/texture.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <system_error>

#include "core/log.h"
#include "core/redraw.h"
#include "resources/decode_workers.h"

namespace {
size_t ByteCount(int width, int height) {
    // Widened before multiplying: 30000 x 20000 x 4 is 2.4 billion, more than a 32-bit int holds.
    return static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
}

// Transparent pixels to read for a blank texture, `bytes` or more: one block for all of them, taken
// with calloc and never written, so that the system gives its pages no memory of their own. A block
// outgrown is kept (spans of it may still be read).
std::span<const uint8_t> BlankPixels(size_t bytes) {
    static std::mutex mutex;
    static std::vector<std::unique_ptr<uint8_t, decltype(&std::free)>> blocks;
    static size_t size = 0;
    const std::lock_guard lock(mutex);
    if (bytes > size || blocks.empty()) {
        // At least doubling keeps the outgrown blocks together smaller than the current one: after
        // a first block of 1 MiB, a request for 1.5 MiB allocates 2 MiB.
        const size_t grown = std::max({bytes, size * 2, size_t(1) << 20});
        auto* block = static_cast<uint8_t*>(std::calloc(grown, 1));
        // The empty span tells pixels() by its size that there is no shared block, and it then
        // gives the texture its own zeros.
        if (!block) return {};
        blocks.emplace_back(block, &std::free);
        size = grown;
    }
    return {blocks.back().get(), bytes};
}

// The opaque mask of a decoded file of the texture's size; none set when it did not decode to it.
AlphaMask MaskOf(const DecodedPicture& picture, int width, int height) {
    return picture.Fits(width, height) ? AlphaMask(picture.rgba, width, height, Texture::kOpaqueAlpha)
                                       : AlphaMask(width, height);
}
}  // namespace

// Negative sizes become 0 because ByteCount would turn them into huge unsigned values.
Texture::Texture(std::string path, std::string file, int width, int height)
    : path_(std::move(path)),
      file_(std::move(file)),
      width_(width < 0 ? 0 : width),
      height_(height < 0 ? 0 : height) {}

std::shared_ptr<Texture> Texture::FromFile(std::string path, std::string file, int width, int height,
                                           bool opaque) {
    std::shared_ptr<Texture> texture(new Texture(std::move(path), std::move(file), width, height));
    texture->opaque_ = opaque;
    return texture;
}

std::shared_ptr<Texture> Texture::FromPixels(std::string path, int width, int height,
                                             std::vector<uint8_t> rgba) {
    // The empty file name marks pixels that cannot be read again: Prefetch, PrefetchOpaqueMask and
    // ForgetPixels all leave such a texture's pixels alone.
    std::shared_ptr<Texture> texture(new Texture(std::move(path), "", width, height));
    texture->Adopt(std::move(rgba));
    return texture;
}

std::shared_ptr<Texture> Texture::Blank(std::string path, int width, int height) {
    std::shared_ptr<Texture> texture(new Texture(std::move(path), "", width, height));
    texture->blank_ = true;
    texture->changedInMemory_ = true;
    ++texture->revision_;
    // Comes after the revision went up, so that a copy of revision 0 is told to take everything.
    texture->ForgetChanges();
    Redraw::Request();
    return texture;
}

std::span<const uint8_t> Texture::pixels() {
    if (blank_) {
        const std::span<const uint8_t> blank = BlankPixels(ByteCount(width_, height_));
        // A blank read leaves decoded_ false, so the texture still owns no memory. When the sizes
        // differ, Decode below allocates the zeros.
        if (blank.size() == ByteCount(width_, height_)) return blank;
    }
    if (!decoded_) Decode();
    return pixels_;
}

std::span<uint8_t> Texture::Edit() {
    // Decoding comes first, since the caller may write just a few pixels and the rest must already
    // be there. A file texture's first edit therefore raises the revision twice, once for the
    // decode and once for the edit.
    if (!decoded_) Decode();
    ++revision_;
    changedInMemory_ = true;
    transparentOutside_.reset();
    ForgetOpaqueMask();
    Redraw::Request();
    return pixels_;
}

std::span<uint8_t> Texture::EditPixels() {
    const std::span<uint8_t> pixels = Edit();
    ForgetChanges();
    return pixels;
}

std::span<uint8_t> Texture::EditPixels(const PixelRect& part) {
    const std::span<uint8_t> pixels = Edit();
    // Recorded under the revision Edit just set. The returned span still covers the whole texture,
    // so a write outside `part` would be missing from ChangedSince.
    changes_.push_back({revision_, part.Intersection({0, 0, width_, height_})});
    if (changes_.size() > kKeptChanges) {
        // With edits 5 to 21 listed, the 17th pushes out 5 and changesFrom_ becomes 5: a copy of
        // revision 5 can still be updated from edits 6 to 21, a copy of revision 4 cannot.
        changesFrom_ = changes_.front().revision;
        changes_.erase(changes_.begin());
    }
    return pixels;
}

void Texture::ForgetChanges() {
    changes_.clear();
    changesFrom_ = revision_;
}

std::optional<PixelRect> Texture::ChangedSince(uint64_t since) const {
    if (since < changesFrom_ || since > revision_) return std::nullopt;
    // The result is one bounding box, so two 10x10 edits in opposite corners of a 100x100 texture
    // give the whole 100x100.
    PixelRect changed;
    for (const Change& c : changes_)
        if (c.revision > since) changed = changed.Union(c.part);
    return changed;
}

void Texture::SetPixels(std::vector<uint8_t> rgba) {
    Adopt(std::move(rgba));
}

void Texture::Adopt(std::vector<uint8_t> rgba) {
    if (rgba.size() != ByteCount(width_, height_)) {
        Debug::LogError("texture \"" + path_ + "\": " + std::to_string(rgba.size()) +
                        " bytes of pixels for " + std::to_string(width_) + "x" + std::to_string(height_) +
                        " (RGBA8 needs width x height x 4); using transparent pixels");
        rgba.assign(ByteCount(width_, height_), 0);
    }
    pixels_ = std::move(rgba);
    decoded_ = true;
    blank_ = false;
    // Makes ForgetPixels keep these pixels, as reading the file again would not bring them back.
    changedInMemory_ = true;
    ++revision_;
    ForgetChanges();
    transparentOutside_.reset();
    ForgetOpaqueMask();
    Redraw::Request();
}

void Texture::Prefetch() {
    if (decoded_ || pending_.valid() || file_.empty()) return;
    try {
        // The job captures a copy of the file name, not `this`, so the texture may be destroyed
        // while the worker runs.
        pending_ = DecodeWorkers::Instance().Run([file = file_] { return DecodePngFile(file); });
    } catch (const std::system_error&) {
        // No thread to be had: pixels() decodes in place when they are needed.
    }
}

void Texture::Decode() {
    if (blank_) {
        // The same pixels as before: no change.
        pixels_.assign(ByteCount(width_, height_), 0);
        decoded_ = true;
        blank_ = false;
        return;
    }
    // get() waits for an unfinished worker and leaves pending_ invalid, so decoding() turns false
    // and a later Prefetch can start anew.
    AdoptDecoded(pending_.valid() ? pending_.get() : DecodePngFile(file_));
}

// The size is compared again because width_ and height_ were set before the file was decoded, and
// it may have been replaced since. The mask paths call this for its log line alone.
bool Texture::Usable(const DecodedPicture& picture) const {
    if (!picture.error.empty())
        Debug::LogError("cannot decode image \"" + file_ + "\": " + picture.error +
                        "; it is drawn as transparent");
    else if (!picture.Fits(width_, height_))
        Debug::LogError("image \"" + file_ + "\" changed size since it was loaded (" +
                        std::to_string(width_) + "x" + std::to_string(height_) + ", now " +
                        std::to_string(picture.width) + "x" + std::to_string(picture.height) +
                        "); it is drawn as transparent");
    return picture.Fits(width_, height_);
}

void Texture::AdoptDecoded(DecodedPicture picture) {
    const bool fits = Usable(picture);
    pixels_ = fits ? std::move(picture.rgba) : std::vector<uint8_t>(ByteCount(width_, height_), 0);
    decoded_ = true;
    // Read again after ForgetPixels: the same pixels as before, unless the file changed meanwhile.
    if (!forgotten_ || !fits) {
        ++revision_;
        ForgetChanges();
    }
    forgotten_ = false;
}

void Texture::ForgetPixels() {
    // A prefetch nobody took is dropped (a worker still decoding it finishes into nothing).
    pending_ = {};
    if (!decoded_ || file_.empty() || changedInMemory_) return;
    // Swapping with an empty vector releases the memory, where clear() would keep the capacity.
    // The mask stays, as it does not depend on pixels_.
    std::vector<uint8_t>().swap(pixels_);
    decoded_ = false;
    forgotten_ = true;
}

const AlphaMask& Texture::opaqueMask() {
    if (mask_) return *mask_;
    if (pendingMask_.valid()) {
        auto [mask, picture] = pendingMask_.get();
        Usable(picture);
        mask_ = std::move(mask);
    } else if (decoded_ || blank_ || pending_.valid()) {
        mask_ = AlphaMask(pixels(), width_, height_, kOpaqueAlpha);
    } else {
        const DecodedPicture picture = DecodePngFile(file_);
        Usable(picture);
        mask_ = MaskOf(picture, width_, height_);
    }
    return *mask_;
}

void Texture::PrefetchOpaqueMask() {
    // After a change in memory the file no longer shows what the texture holds, so a mask made
    // from it would be wrong.
    if (mask_ || pendingMask_.valid() || file_.empty() || changedInMemory_) return;
    try {
        pendingMask_ = DecodeWorkers::Instance().Run([file = file_, w = width_, h = height_] {
            DecodedPicture picture = DecodePngFile(file);
            AlphaMask mask = MaskOf(picture, w, h);
            std::vector<uint8_t>().swap(picture.rgba);  // given back here, not by the frame that takes it
            return std::pair{std::move(mask), std::move(picture)};
        });
    } catch (const std::system_error&) {
        // No thread to be had: opaqueMask() makes it in place when it is needed.
    }
}

bool Texture::opaqueMaskReady() const {
    // A wait of zero seconds polls without blocking; valid() must be tested first, because waiting
    // on an empty future is undefined.
    return mask_ || (pendingMask_.valid() &&
                     pendingMask_.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
}

void Texture::ForgetOpaqueMask() {
    mask_.reset();
    // Also drops a mask still being made, which would otherwise describe the pixels from before an
    // edit.
    pendingMask_ = {};
}
