#include "drawing/texture_cache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "core/log.h"
#include "core/redraw.h"
#include "drawing/art_size.h"
#include "resources/decode_workers.h"
#include "resources/warm_up.h"

namespace {
// Frames an entry may go undrawn before its pictures are given back (made again if drawn again).
constexpr uint64_t kIdleFrames = 600;
// ... and a picture uploaded ahead by a warm-up and never drawn.
constexpr uint64_t kWarmIdleFrames = 180;
// ... and a level not drawn while another level of its picture is (a sprite that zoomed).
constexpr uint64_t kLevelIdleFrames = 120;
// How often (in frames) the entries are checked.
constexpr uint64_t kSweepEvery = 60;
// Working buffers larger than this are given back after an upload.
constexpr size_t kKeptBufferBytes = size_t(4) << 20;

// A part of a picture in its pixels, [x0, x1) × [y0, y1).
struct Part {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// Makes `words` w × h pixels of which only `part` will be written: transparent elsewhere.
void Size(std::vector<uint32_t>& words, int w, int h, const Part& part) {
    const size_t count = static_cast<size_t>(w) * h;
    if (part.x0 == 0 && part.y0 == 0 && part.x1 == w && part.y1 == h)
        words.resize(count);
    else
        words.assign(count, 0);
}

// One row of the level below, [x0, x1) of it, from two rows of a level `w` pixels wide (the same row
// twice at an odd bottom edge): each pixel the alpha-weighted average of (up to) four, so that
// transparent pixels do not darken the edges.
void HalveRow(const uint32_t* row0, const uint32_t* row1, int w, int x0, int x1, uint32_t* dst) {
    for (int x = x0; x < x1; ++x) {
        const int c0 = 2 * x, c1 = std::min(2 * x + 1, w - 1);
        unsigned sumA = 0, sumR = 0, sumG = 0, sumB = 0;
        for (const uint32_t q : {row0[c0], row0[c1], row1[c0], row1[c1]}) {
            const unsigned a = q >> 24;
            sumA += a;
            sumR += (q >> 16 & 0xFF) * a;
            sumG += (q >> 8 & 0xFF) * a;
            sumB += (q & 0xFF) * a;
        }
        dst[x] = sumA == 0 ? 0
                           : ((sumA + 2) / 4) << 24 | ((sumR + sumA / 2) / sumA) << 16 |
                                 ((sumG + sumA / 2) / sumA) << 8 | (sumB + sumA / 2) / sumA;
    }
}

// One level down from `src` (w × h). Only the pixels made from `part` are worked out, the others are
// transparent (as `src` must be outside it); `part` becomes its part of the new level.
void Halve(const uint32_t* src, int w, int h, Part& part, std::vector<uint32_t>& out, int& outW, int& outH) {
    outW = TextureCache::LevelSize(w, 1);
    outH = TextureCache::LevelSize(h, 1);
    part = {part.x0 / 2, part.y0 / 2, (part.x1 + 1) / 2, (part.y1 + 1) / 2};
    Size(out, outW, outH, part);
    for (int y = part.y0; y < part.y1; ++y)
        HalveRow(src + static_cast<size_t>(2 * y) * w,
                 src + static_cast<size_t>(std::min(2 * y + 1, h - 1)) * w, w, part.x0, part.x1,
                 out.data() + static_cast<size_t>(y) * outW);
}

// The same from RGBA8 pixels, of which only `part` is read (transparent outside it): converted two rows
// at a time in `rows`, so that the full-size picture is never held as words.
void HalveRgba(const uint8_t* rgba, int w, int h, Part& part, std::vector<uint32_t>& out, int& outW,
               int& outH, std::vector<uint32_t>& rows) {
    const Part from = part;
    outW = TextureCache::LevelSize(w, 1);
    outH = TextureCache::LevelSize(h, 1);
    part = {part.x0 / 2, part.y0 / 2, (part.x1 + 1) / 2, (part.y1 + 1) / 2};
    Size(out, outW, outH, part);
    rows.resize(static_cast<size_t>(w) * 2);
    // The columns the new part reads.
    const int c0 = 2 * part.x0, c1 = std::min(2 * part.x1, w);
    for (int y = part.y0; y < part.y1; ++y) {
        for (int r = 0; r < 2; ++r) {
            const int sy = std::min(2 * y + r, h - 1);
            uint32_t* row = rows.data() + static_cast<size_t>(r) * w;
            std::fill(row + c0, row + c1, 0u);
            if (sy >= from.y0 && sy < from.y1 && from.x0 < from.x1)
                ArgbFromRgba(row + from.x0, rgba + (static_cast<size_t>(sy) * w + from.x0) * 4,
                             from.x1 - from.x0);
        }
        HalveRow(rows.data(), rows.data() + w, w, part.x0, part.x1,
                 out.data() + static_cast<size_t>(y) * outW);
    }
}

// `rgba` (w × h, RGBA8) as ARGB8888 words, halved `level` times (through the working buffers); w and h
// become its size. Only `part` of it is read: outside it the picture is taken as transparent.
std::vector<uint32_t> LevelOf(const uint8_t* rgba, int& w, int& h, int level, Part part,
                              std::vector<uint32_t> (&scratch)[2]) {
    part = {std::clamp(part.x0, 0, w), std::clamp(part.y0, 0, h), std::clamp(part.x1, 0, w),
            std::clamp(part.y1, 0, h)};
    std::vector<uint32_t> out;
    if (level == 0) {
        Size(out, w, h, part);
        for (int y = part.y0; y < part.y1; ++y) {
            const size_t row = static_cast<size_t>(y) * w;
            ArgbFromRgba(out.data() + row + part.x0, rgba + (row + part.x0) * 4, part.x1 - part.x0);
        }
        return out;
    }
    // Level 1 is written to scratch[1], level 2 to scratch[0] and so on, the last one to `out`.
    int nw = 0, nh = 0;
    std::vector<uint32_t>& first = level == 1 ? out : scratch[1];
    HalveRgba(rgba, w, h, part, first, nw, nh, scratch[0]);
    w = nw, h = nh;
    const uint32_t* src = first.data();
    for (int l = 2; l <= level; ++l) {
        std::vector<uint32_t>& next = l == level ? out : scratch[l % 2];
        Halve(src, w, h, part, next, nw, nh);
        src = next.data();
        w = nw, h = nh;
    }
    return out;
}

// `level` of w × h RGBA8 pixels (of which only `part` is read) as a picture; null when there is no
// memory for it.
std::unique_ptr<RasterImage> MakeLevel(const uint8_t* rgba, int w, int h, int level, Part part,
                                       std::vector<uint32_t> (&scratch)[2]) {
    try {
        std::vector<uint32_t> pixels = LevelOf(rgba, w, h, level, part, scratch);
        return std::make_unique<RasterImage>(w, h, std::move(pixels));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

// The part of a texture whose pixels can show: where a render target was drawn, with a margin of the
// transparent texels a smooth sample blends with it (outside that nothing reads them), else all of it.
constexpr int kMargin = 2;

Part PartOf(const PixelRect& r) {
    return {r.x, r.y, r.x + r.width, r.y + r.height};
}

PixelRect RectOf(const Part& p) {
    return {p.x0, p.y0, p.x1 - p.x0, p.y1 - p.y0};
}

Part Inside(const Part& p, int w, int h) {
    const int x0 = std::clamp(p.x0, 0, w), y0 = std::clamp(p.y0, 0, h);
    return {x0, y0, std::clamp(p.x1, x0, w), std::clamp(p.y1, y0, h)};
}

// The texels of `a` outside `b`, as up to four parts.
std::vector<Part> Outside(const Part& a, const Part& b) {
    if (a.x0 >= a.x1 || a.y0 >= a.y1) return {};
    if (b.x0 >= b.x1 || b.y0 >= b.y1 || b.x1 <= a.x0 || b.x0 >= a.x1 || b.y1 <= a.y0 || b.y0 >= a.y1)
        return {a};
    const int y0 = std::max(a.y0, b.y0), y1 = std::min(a.y1, b.y1);
    return {{a.x0, a.y0, a.x1, y0},
            {a.x0, y1, a.x1, a.y1},
            {a.x0, y0, std::max(a.x0, b.x0), y1},
            {std::min(a.x1, b.x1), y0, a.x1, y1}};
}

Part Visible(const Texture& texture) {
    const std::optional<PixelRect>& drawn = texture.transparentOutside();
    if (!drawn) return {0, 0, texture.width(), texture.height()};
    return {drawn->x - kMargin, drawn->y - kMargin, drawn->x + drawn->width + kMargin,
            drawn->y + drawn->height + kMargin};
}

// A picture file (w × h) decoded and made into `level` on a worker, which asks for a redraw when it is
// done. No picture when the file does not decode to that size.
std::future<TextureCache::LevelPixels> PrepareOnWorker(const std::string& file, int w, int h, int level) {
    return DecodeWorkers::Instance().Run(
        [file, w, h, level] {
            TextureCache::LevelPixels out;
            out.level = level;
            const DecodedPicture picture = DecodePngFile(file);
            if (picture.Fits(w, h)) {
                std::vector<uint32_t> scratch[2];
                out.image = MakeLevel(picture.rgba.data(), w, h, level, {0, 0, w, h}, scratch);
            }
            Redraw::Request();
            return out;
        },
        DecodeWorkers::Waiter::Drawing);
}

bool Ready(const std::future<TextureCache::LevelPixels>& job) {
    return job.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// A render target that knows it is transparent everywhere (never drawn into).
bool NothingDrawn(const Texture& texture) {
    const std::optional<PixelRect>& drawn = texture.transparentOutside();
    return drawn && (drawn->width <= 0 || drawn->height <= 0);
}
}  // namespace

TextureCache::TextureCache() = default;

TextureCache::~TextureCache() = default;

int TextureCache::LevelSize(int n, int level) {
    for (int l = 0; l < level; ++l) n = (n + 1) / 2;
    return std::max(n, 1);
}

TextureCache::Entry& TextureCache::EntryFor(const std::shared_ptr<Texture>& texture) {
    auto [it, inserted] = entries_.try_emplace(texture.get());
    Entry& e = it->second;
    if (!inserted && e.owner.expired()) {
        // A new texture at the address of a freed one.
        e = Entry{};
        inserted = true;
    }
    if (inserted) e.owner = texture;
    e.lastUsed = frame_;
    return e;
}

int TextureCache::LevelFor(float sourceW, float sourceH, float destW, float destH) {
    if (destW <= 0 || destH <= 0) return 0;
    const float shrink = std::min(sourceW / destW, sourceH / destH);
    if (shrink < 2) return 0;
    return std::min(static_cast<int>(std::log2(shrink)), kLevels - 1);
}

const RasterImage* TextureCache::Get(const std::shared_ptr<Texture>& texture, int& level) {
    if (!texture) return nullptr;
    Entry& e = EntryFor(texture);
    e.warmedOnly = false;
    const RasterImage* image = PictureOf(e, texture, level);
    if (image) e.drawn[level] = frame_;
    return image;
}

const RasterImage* TextureCache::PictureOf(Entry& e, const std::shared_ptr<Texture>& texture, int& level) {
    Texture* t = texture.get();
    if (e.failed || t->width() <= 0 || t->height() <= 0) return nullptr;
    level = std::clamp(level, 0, kLevels - 1);
    if (e.levels[level] && e.revisions[level] == t->revision()) return e.levels[level].get();
    // Pixels in memory (made by code, or decoded and perhaps changed since) are made into the level here.
    if (t->file().empty() || t->decoded()) return Upload(e, *t, level);
    // A picture file is decoded and made on a worker: meanwhile another level stands in, or nothing is
    // drawn of it (the worker asks for a redraw when it is done), unless the cache waits for pictures.
    if (!e.preparing.valid()) e.preparing = PrepareOnWorker(t->file(), t->width(), t->height(), level);
    if (!waitForPictures_ && !Ready(e.preparing)) {
        const int standIn = StandIn(e, *t, level);
        if (standIn < 0) return nullptr;
        level = standIn;
        return e.levels[standIn].get();
    }
    LevelPixels prepared = e.preparing.get();
    if (prepared.image && prepared.level != level && waitForPictures_) {
        // Made for the level drawn before: this one is made now, as the caller waits.
        Store(e, *t, std::move(prepared));
        e.preparing = PrepareOnWorker(t->file(), t->width(), t->height(), level);
        prepared = e.preparing.get();
    }
    if (!prepared.image) return Upload(e, *t, level);
    const int made = prepared.level;
    const RasterImage* image = Store(e, *t, std::move(prepared));
    if (made != level) {
        // Made for the level drawn before: it stands in while this one is made.
        e.preparing = PrepareOnWorker(t->file(), t->width(), t->height(), level);
        level = made;
    }
    return image;
}

bool TextureCache::Uploaded(const Entry& e, const Texture& texture) {
    for (int l = 0; l < kLevels; ++l)
        if (e.levels[l] && e.revisions[l] == texture.revision()) return true;
    return false;
}

bool TextureCache::HasPicture(const std::shared_ptr<Texture>& texture) const {
    const auto it = texture ? entries_.find(texture.get()) : entries_.end();
    if (it == entries_.end() || it->second.owner.lock() != texture) return false;
    return it->second.failed || Uploaded(it->second, *texture);
}

int TextureCache::StandIn(const Entry& e, const Texture& texture, int level) {
    for (int d = 1; d < kLevels; ++d)
        for (int l : {level + d, level - d})
            if (l >= 0 && l < kLevels && e.levels[l] && e.revisions[l] == texture.revision()) return l;
    return -1;
}

const RasterImage* TextureCache::Update(Entry& e, Texture& texture, int level) {
    RasterImage* image = e.levels[level].get();
    const int w = texture.width(), h = texture.height();
    if (level != 0 || !image || image->width() != w || image->height() != h) return nullptr;
    const std::optional<PixelRect> changed = texture.ChangedSince(e.revisions[level]);
    if (!changed) return nullptr;
    // Outside the changed part the texels are as they were; they change in the level only where they
    // came into the visible part or left it.
    const Part was = Inside(PartOf(e.madeFrom), w, h), now = Inside(Visible(texture), w, h);
    std::vector<Part> parts = Outside(was, now);
    for (const Part& p : Outside(now, was)) parts.push_back(p);
    parts.push_back(Inside(PartOf(*changed), w, h));
    const uint8_t* rgba = texture.pixels().data();
    for (const Part& p : parts) {
        if (p.x0 >= p.x1 || p.y0 >= p.y1) continue;
        image->Rewrite(p.x0, p.y0, p.x1, p.y1, [&](int y, uint32_t* out) {
            // Converted inside the visible part, transparent outside it.
            const bool row = y >= now.y0 && y < now.y1;
            const int b = row ? std::clamp(now.x0, p.x0, p.x1) : p.x1,
                      e = row ? std::clamp(now.x1, b, p.x1) : p.x1;
            std::fill(out, out + (b - p.x0), 0u);
            ArgbFromRgba(out + (b - p.x0), rgba + (static_cast<size_t>(y) * w + b) * 4, e - b);
            std::fill(out + (e - p.x0), out + (p.x1 - p.x0), 0u);
        });
    }
    e.revisions[level] = texture.revision();
    e.madeFrom = RectOf(now);
    return image;
}

const RasterImage* TextureCache::Upload(Entry& e, Texture& texture, int level) {
    if (const RasterImage* updated = Update(e, texture, level)) return updated;
    // Pixels in memory, or a picture file a worker could not make: its own decoding reports why and
    // reads as transparent.
    const RasterImage* image =
        Store(e, texture, level, texture.pixels().data(), texture.width(), texture.height());
    // Keep the working buffers for textures that change often (painter targets), not for big pictures
    // made once.
    for (std::vector<uint32_t>& buffer : scratch_)
        if (buffer.capacity() * sizeof(uint32_t) > kKeptBufferBytes) std::vector<uint32_t>().swap(buffer);
    return image;
}

const RasterImage* TextureCache::Store(Entry& e, const Texture& texture, int level, const uint8_t* rgba,
                                       int w, int h) {
    LevelPixels made;
    made.level = level;
    made.image = MakeLevel(rgba, w, h, level, Visible(texture), scratch_);
    if (!made.image) {
        Debug::LogError("not enough memory for the picture \"" + texture.path() + "\" (" + std::to_string(w) +
                        " × " + std::to_string(h) + ")");
        e.failed = true;
        return nullptr;
    }
    const RasterImage* stored = Store(e, texture, std::move(made));
    if (level == 0) e.madeFrom = RectOf(Inside(Visible(texture), w, h));
    return stored;
}

const RasterImage* TextureCache::Store(Entry& e, const Texture& texture, LevelPixels prepared) {
    const int level = prepared.level;
    e.levels[level] = std::move(prepared.image);
    e.revisions[level] = texture.revision();
    e.drawn[level] = frame_;
    // Not known here: an update of it rewrites all of the visible part.
    if (level == 0) e.madeFrom = {};
    return e.levels[level].get();
}

void TextureCache::WarmUpStep() {
    // The newest requests first: they are for what the player just asked to see.
    std::vector<std::weak_ptr<Texture>> requests = WarmUp::Take();
    for (auto request = requests.rbegin(); request != requests.rend(); ++request)
        warmQueue_.push_front(std::move(*request));
    // Every decode that is done is stored (made on the worker, it costs nothing here).
    for (auto job = warming_.begin(); job != warming_.end();) {
        if (!Ready(job->pixels)) {
            ++job;
            continue;
        }
        LevelPixels prepared = job->pixels.get();
        if (const std::shared_ptr<Texture> t = job->texture.lock()) {
            Entry& e = EntryFor(t);
            if (!e.failed && !Uploaded(e, *t) && !t->decoded() && prepared.image) {
                Store(e, *t, std::move(prepared));
                e.warmedOnly = true;
            }
        }
        job = warming_.erase(job);
    }
    // At most one picture already in memory is made a frame (a painter's canvas is made here).
    bool uploaded = false;
    while (warming_.size() < kWarmDecodes && !warmQueue_.empty()) {
        const std::shared_ptr<Texture> t = warmQueue_.front().lock();
        if (t && (t->decoded() || t->file().empty()) && uploaded) return;  // next frame
        warmQueue_.pop_front();
        if (!t || t->decoding() || t->width() <= 0 || t->height() <= 0) continue;
        if (auto it = entries_.find(t.get());
            it != entries_.end() && !it->second.owner.expired() && Uploaded(it->second, *t))
            continue;
        if (t->decoded() || t->file().empty()) {
            // In memory already (a painter's canvas): no decode, only the upload. A canvas that was
            // never drawn into is not drawn at all, so it waits for its first stroke.
            if (NothingDrawn(*t)) continue;
            Entry& e = EntryFor(t);
            if (!e.failed) uploaded = Upload(e, *t, WarmLevel(*t)) != nullptr;
            e.warmedOnly = true;
            continue;
        }
        if (std::any_of(warming_.begin(), warming_.end(),
                        [&](const WarmJob& job) { return job.texture.lock() == t; }))
            continue;
        warming_.push_back({t, PrepareOnWorker(t->file(), t->width(), t->height(), WarmLevel(*t))});
    }
}

int TextureCache::WarmLevel(const Texture& texture) const {
    if (outputWidth_ <= 0 || outputHeight_ <= 0) return 0;
    // The canvas is scaled uniformly into the largest rectangle of its shape that fits the output.
    const float scale = std::min(static_cast<float>(outputWidth_) / kArtWidth,
                                 static_cast<float>(outputHeight_) / kArtHeight);
    const float w = static_cast<float>(texture.width()), h = static_cast<float>(texture.height());
    return LevelFor(w, h, w * scale, h * scale);
}

void TextureCache::LetGoOfOtherLevels(Entry& e) const {
    int newest = -1;
    for (int l = 0; l < kLevels; ++l)
        if (e.levels[l] && (newest < 0 || e.drawn[l] > e.drawn[newest])) newest = l;
    for (int l = 0; l < kLevels; ++l)
        if (l != newest && e.levels[l] && frame_ - e.drawn[l] > kLevelIdleFrames) e.levels[l].reset();
}

size_t TextureCache::bytes() const {
    size_t total = 0;
    for (const auto& [texture, e] : entries_)
        for (const std::unique_ptr<RasterImage>& image : e.levels)
            if (image) total += image->bytes();
    return total;
}

void TextureCache::EndFrame() {
    WarmUpStep();
    ++frame_;
    if (frame_ % kSweepEvery != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        const uint64_t idle = it->second.warmedOnly ? kWarmIdleFrames : kIdleFrames;
        if (it->second.owner.expired() || frame_ - it->second.lastUsed > idle) {
            it = entries_.erase(it);
        } else {
            LetGoOfOtherLevels(it->second);
            ++it;
        }
    }
}
