#include "render/texture_cache.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "core/log.h"
#include "core/redraw.h"
#include "render/decode_workers.h"
#include "resources/warm_up.h"

namespace {
// Frames an entry may go undrawn before its SDL copy is given back (re-uploaded if drawn again).
constexpr uint64_t kIdleFrames = 600;
// ... and a picture uploaded ahead by a warm-up and never drawn.
constexpr uint64_t kWarmIdleFrames = 180;
// How often (in frames) the entries are checked.
constexpr uint64_t kSweepEvery = 60;
// Working buffers larger than this are given back after an upload.
constexpr size_t kKeptBufferBytes = size_t(4) << 20;

// One level down: each pixel the alpha-weighted average of (up to) four, so that transparent pixels
// do not darken the edges. The alpha is the fourth byte of each pixel; the other three are averaged
// alike whatever their order.
void Halve(const uint8_t* src, int w, int h, std::vector<uint8_t>& out, int& outW, int& outH) {
    outW = TextureCache::LevelSize(w, 1);
    outH = TextureCache::LevelSize(h, 1);
    out.resize(static_cast<size_t>(outW) * outH * 4);
    uint8_t* dst = out.data();
    for (int y = 0; y < outH; ++y) {
        const uint8_t* row0 = src + static_cast<size_t>(2 * y) * w * 4;
        const uint8_t* row1 = src + static_cast<size_t>(std::min(2 * y + 1, h - 1)) * w * 4;
        for (int x = 0; x < outW; ++x) {
            const int x0 = 2 * x * 4, x1 = std::min(2 * x + 1, w - 1) * 4;
            const uint8_t* p[4] = {row0 + x0, row0 + x1, row1 + x0, row1 + x1};
            unsigned sumA = 0, sum0 = 0, sum1 = 0, sum2 = 0;
            for (const uint8_t* q : p) {
                sumA += q[3];
                sum0 += q[0] * q[3];
                sum1 += q[1] * q[3];
                sum2 += q[2] * q[3];
            }
            if (sumA == 0) {
                dst[0] = dst[1] = dst[2] = dst[3] = 0;
            } else {
                dst[0] = static_cast<uint8_t>((sum0 + sumA / 2) / sumA);
                dst[1] = static_cast<uint8_t>((sum1 + sumA / 2) / sumA);
                dst[2] = static_cast<uint8_t>((sum2 + sumA / 2) / sumA);
                dst[3] = static_cast<uint8_t>((sumA + 2) / 4);
            }
            dst += 4;
        }
    }
}

// `rgba` (w × h, RGBA8) in the SDL textures' format and halved `level` times, in one of the working
// buffers; w and h become its size.
const uint8_t* LevelOf(const uint8_t* rgba, int& w, int& h, int level, std::vector<uint8_t>& full,
                       std::vector<uint8_t> (&scratch)[2]) {
    full.resize(static_cast<size_t>(w) * h * 4);
    SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, rgba, w * 4, SDL_PIXELFORMAT_ARGB8888, full.data(),
                      w * 4);
    const uint8_t* src = full.data();
    for (int l = 1; l <= level; ++l) {
        std::vector<uint8_t>& out = scratch[l % 2];
        int nw = 0, nh = 0;
        Halve(src, w, h, out, nw, nh);
        src = out.data();
        w = nw;
        h = nh;
    }
    return src;
}

// A picture file (w × h) decoded and made into `level` on a worker, which asks for a redraw when it is
// done. Empty pixels when the file does not decode to that size.
std::future<TextureCache::LevelPixels> PrepareOnWorker(const std::string& file, int w, int h, int level) {
    return DecodeWorkers::Instance().Run([file, w, h, level] {
        TextureCache::LevelPixels out;
        out.level = level;
        const DecodedPicture picture = DecodePngFile(file);
        if (picture.Fits(w, h)) {
            std::vector<uint8_t> full, scratch[2];
            int lw = w, lh = h;
            const uint8_t* pixels = LevelOf(picture.rgba.data(), lw, lh, level, full, scratch);
            out.argb.assign(pixels, pixels + static_cast<size_t>(lw) * lh * 4);
            out.width = lw;
            out.height = lh;
        }
        Redraw::Request();
        return out;
    });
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

TextureCache::TextureCache(SDL_Renderer* renderer, bool smooth) : renderer_(renderer), smooth_(smooth) {
    white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (white_) {
        const uint32_t pixel = 0xFFFFFFFF;
        SDL_UpdateTexture(white_, nullptr, &pixel, 4);
        SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
    } else {
        Debug::LogError(std::string("the renderer cannot make textures: ") + SDL_GetError());
    }
}

TextureCache::~TextureCache() {
    for (auto& [texture, entry] : entries_) Release(entry);
    if (white_) SDL_DestroyTexture(white_);
}

int TextureCache::LevelSize(int n, int level) {
    for (int l = 0; l < level; ++l) n = (n + 1) / 2;
    return std::max(n, 1);
}

TextureCache::Entry& TextureCache::EntryFor(const std::shared_ptr<Texture>& texture) {
    auto [it, inserted] = entries_.try_emplace(texture.get());
    Entry& e = it->second;
    if (!inserted && e.owner.expired()) {
        // A new texture at the address of a freed one.
        Release(e);
        e = Entry{};
        inserted = true;
    }
    if (inserted) e.owner = texture;
    e.lastUsed = frame_;
    return e;
}

SDL_Texture* TextureCache::Get(const std::shared_ptr<Texture>& texture, int& level) {
    if (!texture) return white_;
    Texture* t = texture.get();
    Entry& e = EntryFor(texture);
    e.warmedOnly = false;
    if (e.failed || t->width() <= 0 || t->height() <= 0) return nullptr;
    level = std::clamp(level, 0, kLevels - 1);
    if (e.levels[level] && e.revisions[level] == t->revision()) return e.levels[level];
    const int standIn = t->decoded() || t->decoding() || t->file().empty() ? -1 : StandIn(e, *t, level);
    if (standIn < 0) return Upload(e, *t, level);
    if (!e.preparing.valid()) e.preparing = PrepareOnWorker(t->file(), t->width(), t->height(), level);
    if (!Ready(e.preparing)) {
        level = standIn;
        return e.levels[standIn];
    }
    const LevelPixels prepared = e.preparing.get();
    if (prepared.argb.empty()) return Upload(e, *t, level);
    SDL_Texture* sdl = Store(e, *t, prepared.level, prepared.argb.data(), prepared.width, prepared.height);
    if (prepared.level != level && sdl) {
        // Made for the level drawn before: it stands in while this one is made.
        e.preparing = PrepareOnWorker(t->file(), t->width(), t->height(), level);
        level = prepared.level;
    }
    return sdl;
}

bool TextureCache::Uploaded(const Entry& e, const Texture& texture) {
    for (int l = 0; l < kLevels; ++l)
        if (e.levels[l] && e.revisions[l] == texture.revision()) return true;
    return false;
}

int TextureCache::StandIn(const Entry& e, const Texture& texture, int level) {
    for (int d = 1; d < kLevels; ++d)
        for (int l : {level + d, level - d})
            if (l >= 0 && l < kLevels && e.levels[l] && e.revisions[l] == texture.revision()) return l;
    return -1;
}

SDL_Texture* TextureCache::Upload(Entry& e, Texture& texture, int level) {
    int w = texture.width(), h = texture.height();
    const uint8_t* pixels = nullptr;
    DecodedPicture picture;
    if (!texture.decoded() && !texture.decoding() && !texture.file().empty()) {
        // Straight from the file: the engine texture need not keep a decoded copy for drawing.
        picture = DecodePngFile(texture.file());
        // A damaged or changed file: the texture's own decoding reports it and reads as transparent.
        if (picture.Fits(w, h)) pixels = LevelOf(picture.rgba.data(), w, h, level, full_, scratch_);
    }
    if (!pixels) pixels = LevelOf(texture.pixels().data(), w, h, level, full_, scratch_);
    SDL_Texture* sdl = Store(e, texture, level, pixels, w, h);
    // Keep the working buffers for textures that change often (painter targets), not for big pictures
    // uploaded once.
    for (std::vector<uint8_t>* buffer : {&full_, &scratch_[0], &scratch_[1]})
        if (buffer->capacity() > kKeptBufferBytes) std::vector<uint8_t>().swap(*buffer);
    return sdl;
}

SDL_Texture* TextureCache::Store(Entry& e, const Texture& texture, int level, const uint8_t* pixels, int w,
                                 int h) {
    SDL_Texture*& sdl = e.levels[level];
    if (!sdl) {
        // Static: a streaming texture would keep a second copy of the pixels for locking.
        sdl = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!sdl) {
            Debug::LogError("cannot upload the texture \"" + texture.path() + "\" (" + std::to_string(w) +
                            " × " + std::to_string(h) + "): " + SDL_GetError());
            e.failed = true;
            return nullptr;
        }
        SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(sdl, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    }
    SDL_UpdateTexture(sdl, nullptr, pixels, w * 4);
    e.revisions[level] = texture.revision();
    return sdl;
}

void TextureCache::Release(Entry& e) {
    for (SDL_Texture*& level : e.levels) {
        if (level) SDL_DestroyTexture(level);
        level = nullptr;
    }
}

void TextureCache::WarmUpStep() {
    for (std::weak_ptr<Texture>& request : WarmUp::Take()) warmQueue_.push_back(std::move(request));
    // One upload a frame: of the oldest decode that is done, or of a picture already in memory.
    bool uploaded = false;
    for (auto job = warming_.begin(); job != warming_.end(); ++job) {
        if (!Ready(job->pixels)) continue;
        const LevelPixels prepared = job->pixels.get();
        if (const std::shared_ptr<Texture> t = job->texture.lock()) {
            Entry& e = EntryFor(t);
            if (!e.failed && !Uploaded(e, *t) && !t->decoded() && !prepared.argb.empty()) {
                uploaded =
                    Store(e, *t, prepared.level, prepared.argb.data(), prepared.width, prepared.height);
                e.warmedOnly = true;
            }
        }
        warming_.erase(job);
        break;
    }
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
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return 0;
    int level = 0;
    while (level + 1 < kLevels && LevelSize(texture.width(), level + 1) >= w &&
           LevelSize(texture.height(), level + 1) >= h)
        ++level;
    return level;
}

void TextureCache::EndFrame() {
    WarmUpStep();
    ++frame_;
    if (frame_ % kSweepEvery != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        const uint64_t idle = it->second.warmedOnly ? kWarmIdleFrames : kIdleFrames;
        if (it->second.owner.expired() || frame_ - it->second.lastUsed > idle) {
            Release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}
