#include "render/texture_cache.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "core/log.h"

namespace {
// Frames an entry may go undrawn before its SDL copy is given back (re-uploaded if drawn again).
constexpr uint64_t kIdleFrames = 600;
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

SDL_Texture* TextureCache::Get(const std::shared_ptr<Texture>& texture, int level) {
    if (!texture) return white_;
    Texture* t = texture.get();
    auto [it, inserted] = entries_.try_emplace(t);
    Entry& e = it->second;
    if (!inserted && e.owner.expired()) {
        // A new texture at the address of a freed one.
        Release(e);
        e = Entry{};
        inserted = true;
    }
    if (inserted) e.owner = texture;
    e.lastUsed = frame_;
    if (e.failed || t->width() <= 0 || t->height() <= 0) return nullptr;
    level = std::clamp(level, 0, kLevels - 1);
    if (e.levels[level] && e.revisions[level] == t->revision()) return e.levels[level];
    return Upload(e, *t, level);
}

void TextureCache::FullSizePixels(Texture& texture) {
    const int w = texture.width(), h = texture.height();
    const size_t row = static_cast<size_t>(w) * 4;
    full_.resize(row * h);
    if (!texture.decoded() && !texture.decoding() && !texture.file().empty()) {
        // Straight from the file: the engine texture need not keep a decoded copy for drawing.
        const DecodedPicture picture = DecodePngFile(texture.file());
        if (picture.Fits(w, h)) {
            SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, picture.rgba.data(), w * 4,
                              SDL_PIXELFORMAT_ARGB8888, full_.data(), w * 4);
            return;
        }
        // A damaged or changed file: the texture's own decoding reports it and reads as transparent.
    }
    const std::span<const uint8_t> rgba = texture.pixels();
    SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4, SDL_PIXELFORMAT_ARGB8888,
                      full_.data(), w * 4);
}

SDL_Texture* TextureCache::Upload(Entry& e, Texture& texture, int level) {
    FullSizePixels(texture);
    const uint8_t* src = full_.data();
    int w = texture.width(), h = texture.height();
    for (int l = 1; l <= level; ++l) {
        std::vector<uint8_t>& out = scratch_[l % 2];
        int nw = 0, nh = 0;
        Halve(src, w, h, out, nw, nh);
        src = out.data();
        w = nw;
        h = nh;
    }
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
    SDL_UpdateTexture(sdl, nullptr, src, w * 4);
    e.revisions[level] = texture.revision();
    // Keep the working buffers for textures that change often (painter targets), not for big pictures
    // uploaded once.
    for (std::vector<uint8_t>* buffer : {&full_, &scratch_[0], &scratch_[1]})
        if (buffer->capacity() > kKeptBufferBytes) std::vector<uint8_t>().swap(*buffer);
    return sdl;
}

void TextureCache::Release(Entry& e) {
    for (SDL_Texture*& level : e.levels) {
        if (level) SDL_DestroyTexture(level);
        level = nullptr;
    }
}

void TextureCache::EndFrame() {
    ++frame_;
    if (frame_ % kSweepEvery != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.owner.expired() || frame_ - it->second.lastUsed > kIdleFrames) {
            Release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}
