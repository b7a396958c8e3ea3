/*
 * Renders wrapped texts with SDL_ttf into textures and keeps them for reuse, keyed by text, pixel
 * size, wrap width and alignment. Get opens the font on first need, renders on a miss and stamps
 * the entry with the current frame. EndFrame advances that frame count and now and then drops
 * entries long unused. One font object is shared, so its size is set before each use.
 */
#include "ui/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>
#include <functional>
#include <vector>

#include "core/log.h"

namespace {
// An entry last used in frame 100 survives the sweep at 360 (260 idle) and goes at 420 (320 idle).
// Exactly 300 idle frames still keeps it.
constexpr uint64_t kIdleFrames = 300;
constexpr uint64_t kSweepEvery = 60;
constexpr int kMaxPixelSize = 512;

int WrappedAlign(TextCache::LineAlign align) {
    switch (align) {
        case TextCache::LineAlign::Center:
            return TTF_WRAPPED_ALIGN_CENTER;
        case TextCache::LineAlign::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        default:
            return TTF_WRAPPED_ALIGN_LEFT;
    }
}

// The surface's pixels as RGBA8 rows, top first.
std::vector<uint8_t> RgbaPixels(SDL_Surface* surface) {
    std::vector<uint8_t> out;
    // RGBA32 means the byte order R, G, B, A on any machine.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return out;
    const size_t row = static_cast<size_t>(rgba->w) * 4;
    out.resize(row * rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row, because SDL may pad rows so that pitch exceeds width × 4.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.data() + row * y, static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, row);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}
}  // namespace

size_t TextCache::Hash::operator()(const KeyView& k) const {
    size_t h = std::hash<std::string_view>()(k.text);
    // The large odd multipliers spread small sizes and widths over the high bits, so similar keys
    // land apart.
    h ^= static_cast<size_t>(k.size) * 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h ^= static_cast<size_t>(k.wrap) * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
    return h ^ static_cast<size_t>(k.align);
}

TextCache& TextCache::Instance() {
    static TextCache cache;
    return cache;
}

TextCache::~TextCache() {
    entries_.clear();
    // The font must be closed before TTF_Quit shuts the library down.
    if (font_) TTF_CloseFont(font_);
    if (TTF_WasInit()) TTF_Quit();
}

bool TextCache::Open() {
    if (font_) return true;
    // A failure is remembered, so the error is logged once and not on every text drawn.
    if (failed_) return false;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Debug::LogError(std::string("texts cannot be drawn: SDL_ttf does not start: ") + TTF_GetError());
        failed_ = true;
        return false;
    }
    font_ = TTF_OpenFont(kFontFile, 16);
    if (!font_) {
        Debug::LogError(std::string("texts cannot be drawn: cannot open the font ") + kFontFile + " (" +
                        TTF_GetError() + "); install the package fonts-dejavu-core");
        failed_ = true;
        return false;
    }
    return true;
}

int TextCache::LastLineEnd(const std::string& text, int width, LineAlign align) {
    const std::string last = text.substr(text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1);
    int w = 0;
    // A last line that wraps again ends somewhere inside the width: the end of the width stands in.
    if (last.empty() ? false : TTF_SizeUTF8(font_, last.c_str(), &w, nullptr) != 0 || w > width) return width;
    const int room = width - w;
    // With width 100 and a last line of 60, the end is at 60 for left, 80 for centre and 100 for
    // right. An empty last line has w = 0, so centre gives 50. The font must already have the
    // text's size, which Get sets.
    const int left = align == LineAlign::Center ? room / 2 : align == LineAlign::Right ? room : 0;
    return left + w;
}

const TextCache::Rendered* TextCache::Get(std::string_view text, int pixelSize, int wrapWidth,
                                          LineAlign align) {
    if (text.empty() || !Open()) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    wrapWidth = std::max(wrapWidth, 1);
    const KeyView key{text, pixelSize, wrapWidth, align};
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        Entry entry;
        TTF_SetFontSize(font_, pixelSize);
        TTF_SetFontWrappedAlign(font_, WrappedAlign(align));
        const std::string copy(text);
        // Drawn in white, since colour is not part of the key and one texture can serve every
        // tint.
        SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(
            font_, copy.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrapWidth));
        if (surface) {
            auto rendered = std::make_unique<Rendered>();
            rendered->width = surface->w;
            rendered->height = surface->h;
            rendered->lastLineEnd = LastLineEnd(copy, surface->w, align);
            rendered->texture = Texture::FromPixels("text", surface->w, surface->h, RgbaPixels(surface));
            SDL_FreeSurface(surface);
            entry.rendered = std::move(rendered);
        } else {
            Debug::LogWarning("cannot draw the text \"" + copy + "\": " + TTF_GetError());
        }
        // A failed render is stored too, with a null result, so the same text is neither retried
        // nor logged again while its entry lives.
        it = entries_.emplace(Key{copy, pixelSize, wrapWidth, align}, std::move(entry)).first;
    }
    it->second.lastUsed = frame_;
    // The cache owns the result; the pointer holds until a sweep in EndFrame drops the entry.
    return it->second.rendered.get();
}

int TextCache::LineHeight(int pixelSize) {
    if (!Open()) return 0;
    // The size need not be restored, as Get sets its own before rendering.
    TTF_SetFontSize(font_, std::clamp(pixelSize, 1, kMaxPixelSize));
    return TTF_FontHeight(font_);
}

void TextCache::EndFrame() {
    ++frame_;
    if (frame_ % kSweepEvery != 0) return;
    std::erase_if(entries_, [this](const auto& kv) { return frame_ - kv.second.lastUsed > kIdleFrames; });
}
