#include "render/render_backend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <tuple>
#include <utility>

static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex) &&
                  offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color) &&
                  offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord),
              "DrawVertex must have the layout of SDL_Vertex");

namespace {
// The reduced level of a texture to draw `source` pixels into `dest` pixels: the largest that still has
// at least one texel per output pixel along both axes.
int LevelFor(float sourceW, float sourceH, float destW, float destH) {
    if (destW <= 0 || destH <= 0) return 0;
    const float shrink = std::min(sourceW / destW, sourceH / destH);
    if (shrink < 2) return 0;
    return std::min(static_cast<int>(std::log2(shrink)), TextureCache::kLevels - 1);
}

// The texels [x0, x1) × [y0, y1) of the full-size texture as a whole-texel region of a level.
SDL_Rect SourceAtLevel(float x0, float y0, float x1, float y1, int level, int textureW, int textureH) {
    const float scale = static_cast<float>(1 << level);
    const int w = TextureCache::LevelSize(textureW, level), h = TextureCache::LevelSize(textureH, level);
    const int ix0 = std::clamp(static_cast<int>(std::lround(x0 / scale)), 0, w - 1);
    const int iy0 = std::clamp(static_cast<int>(std::lround(y0 / scale)), 0, h - 1);
    const int ix1 = std::clamp(static_cast<int>(std::lround(x1 / scale)), ix0 + 1, w);
    const int iy1 = std::clamp(static_cast<int>(std::lround(y1 / scale)), iy0 + 1, h);
    return {ix0, iy0, ix1 - ix0, iy1 - iy0};
}

// Cuts an unturned quad to the clip rectangle, and its source in proportion (SDL's own clipping of
// scaled copies loses a stretched small texture altogether). False when nothing is left.
bool CutToClip(Rect& dest, const Rect& clip, bool flipX, bool flipY, float& sx0, float& sy0, float& sx1,
               float& sy1) {
    const float x0 = std::max(dest.x, clip.x), x1 = std::min(dest.xMax(), clip.xMax());
    const float y0 = std::max(dest.y, clip.y), y1 = std::min(dest.yMax(), clip.yMax());
    if (x1 <= x0 || y1 <= y0) return false;
    if (x0 == dest.x && x1 == dest.xMax() && y0 == dest.y && y1 == dest.yMax()) return true;
    float left = (x0 - dest.x) / dest.width, right = (dest.xMax() - x1) / dest.width;
    float top = (y0 - dest.y) / dest.height, bottom = (dest.yMax() - y1) / dest.height;
    if (flipX) std::swap(left, right);
    if (flipY) std::swap(top, bottom);
    const float w = sx1 - sx0, h = sy1 - sy0;
    sx0 += left * w, sx1 -= right * w, sy0 += top * h, sy1 -= bottom * h;
    dest = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

// Cuts an unturned quad to the part of its source inside `content` (texels; outside it the texture is
// transparent). False when nothing of it is left to see.
bool CutToContent(Rect& dest, const PixelRect& content, bool flipX, bool flipY, float& sx0, float& sy0,
                  float& sx1, float& sy1) {
    if (content.width <= 0 || content.height <= 0 || !(sx1 > sx0) || !(sy1 > sy0)) return false;
    float fx0 = std::clamp((static_cast<float>(content.x) - sx0) / (sx1 - sx0), 0.0f, 1.0f);
    float fx1 = std::clamp((static_cast<float>(content.x + content.width) - sx0) / (sx1 - sx0), 0.0f, 1.0f);
    float fy0 = std::clamp((static_cast<float>(content.y) - sy0) / (sy1 - sy0), 0.0f, 1.0f);
    float fy1 = std::clamp((static_cast<float>(content.y + content.height) - sy0) / (sy1 - sy0), 0.0f, 1.0f);
    if (flipX) std::tie(fx0, fx1) = std::pair(1 - fx1, 1 - fx0);
    if (flipY) std::tie(fy0, fy1) = std::pair(1 - fy1, 1 - fy0);
    const Rect visible(dest.x + fx0 * dest.width, dest.y + fy0 * dest.height, (fx1 - fx0) * dest.width,
                       (fy1 - fy0) * dest.height);
    return CutToClip(dest, visible, flipX, flipY, sx0, sy0, sx1, sy1);
}
}  // namespace

std::unique_ptr<RenderBackend> RenderBackend::ForWindow(SDL_Window* window, std::string& error) {
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        error = std::string("cannot make a renderer for the window: ") + SDL_GetError();
        return nullptr;
    }
    return std::unique_ptr<RenderBackend>(new RenderBackend(renderer, nullptr, true));
}

std::unique_ptr<RenderBackend> RenderBackend::Offscreen(int width, int height, std::string& error) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                                          SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        error = std::string("cannot make an offscreen image: ") + SDL_GetError();
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<RenderBackend>(new RenderBackend(renderer, surface, true));
}

RenderBackend::RenderBackend(SDL_Renderer* renderer, SDL_Surface* surface, bool smooth)
    : renderer_(renderer), surface_(surface), cache_(std::make_unique<TextureCache>(renderer, smooth)) {}

RenderBackend::~RenderBackend() {
    cache_.reset();
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

RenderView RenderBackend::view() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return RenderView(w, h);
}

std::string RenderBackend::name() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "unknown";
}

bool RenderBackend::vsync() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

void RenderBackend::Draw(const DrawList& list) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    clip_ = -1;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const Tint bg = Tint::Of(list.background());
    const Rect& vp = list.view().viewport();
    const SDL_FRect viewport{vp.x, vp.y, vp.width, vp.height};
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderFillRectF(renderer_, &viewport);

    list.ForEach([&](const DrawItem& item) {
        if (!UseClip(list, item.clip)) return;
        if (item.kind == DrawItem::Kind::Quad)
            DrawQuad(item, list.clip(item.clip));
        else
            DrawTriangles(list, item);
    });
    SDL_RenderSetClipRect(renderer_, nullptr);
    cache_->EndFrame();
}

bool RenderBackend::UseClip(const DrawList& list, uint16_t index) {
    const Rect& c = list.clip(index);
    const int x0 = static_cast<int>(std::lround(c.x)), y0 = static_cast<int>(std::lround(c.y));
    const int x1 = static_cast<int>(std::lround(c.x + c.width)),
              y1 = static_cast<int>(std::lround(c.y + c.height));
    // SDL reads an empty clip rectangle as no clipping at all: draw nothing instead.
    if (x1 <= x0 || y1 <= y0) return false;
    if (clip_ != index) {
        const SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
        SDL_RenderSetClipRect(renderer_, &rect);
        clip_ = index;
    }
    return true;
}

void RenderBackend::DrawQuad(const DrawItem& item, const Rect& clip) {
    const Texture* texture = item.texture ? item.texture->get() : nullptr;
    const SDL_BlendMode blend = item.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    Rect dest = item.dest;
    if (!texture && item.angle == 0) {
        const SDL_FRect rect{dest.x, dest.y, dest.width, dest.height};
        SDL_SetRenderDrawBlendMode(renderer_, blend);
        SDL_SetRenderDrawColor(renderer_, item.tint.r, item.tint.g, item.tint.b, item.tint.a);
        SDL_RenderFillRectF(renderer_, &rect);
        return;
    }
    float sx0 = 0, sy0 = 0, sx1 = 1, sy1 = 1;  // the source, in texels of the full-size texture
    if (texture) {
        sx0 = static_cast<float>(item.source.x), sy0 = static_cast<float>(item.source.y);
        sx1 = sx0 + static_cast<float>(item.source.width), sy1 = sy0 + static_cast<float>(item.source.height);
    }
    if (item.angle == 0 && !CutToClip(dest, clip, item.flipX, item.flipY, sx0, sy0, sx1, sy1)) return;
    if (texture && item.angle == 0 && texture->transparentOutside() &&
        !CutToContent(dest, *texture->transparentOutside(), item.flipX, item.flipY, sx0, sy0, sx1, sy1))
        return;
    int level = texture ? LevelFor(sx1 - sx0, sy1 - sy0, dest.width, dest.height) : 0;
    SDL_Texture* sdl = texture ? cache_->Get(*item.texture, level) : cache_->White();
    if (!sdl) return;
    SDL_Rect src{0, 0, 1, 1};
    if (texture) src = SourceAtLevel(sx0, sy0, sx1, sy1, level, texture->width(), texture->height());
    SDL_SetTextureColorMod(sdl, item.tint.r, item.tint.g, item.tint.b);
    SDL_SetTextureAlphaMod(sdl, item.tint.a);
    SDL_SetTextureBlendMode(sdl, blend);
    const SDL_FRect dst{dest.x, dest.y, dest.width, dest.height};
    const SDL_FPoint pivot{item.pivot.x, item.pivot.y};
    const int flip = (item.flipX ? SDL_FLIP_HORIZONTAL : 0) | (item.flipY ? SDL_FLIP_VERTICAL : 0);
    if (item.angle == 0 && flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(renderer_, sdl, &src, &dst);
    else
        SDL_RenderCopyExF(renderer_, sdl, &src, &dst, item.angle, &pivot,
                          static_cast<SDL_RendererFlip>(flip));
}

void RenderBackend::DrawTriangles(const DrawList& list, const DrawItem& item) {
    if (item.count < 3) return;
    const DrawVertex* v = list.vertices().data() + item.first;
    const Texture* texture = item.texture ? item.texture->get() : nullptr;
    int level = 0;
    if (texture) {
        float x0 = v[0].x, x1 = x0, y0 = v[0].y, y1 = y0, u0 = v[0].u, u1 = u0, v0 = v[0].v, v1 = v0;
        for (uint32_t i = 1; i < item.count; ++i) {
            x0 = std::min(x0, v[i].x), x1 = std::max(x1, v[i].x), y0 = std::min(y0, v[i].y);
            y1 = std::max(y1, v[i].y), u0 = std::min(u0, v[i].u), u1 = std::max(u1, v[i].u);
            v0 = std::min(v0, v[i].v), v1 = std::max(v1, v[i].v);
        }
        level = LevelFor((u1 - u0) * texture->width(), (v1 - v0) * texture->height(), x1 - x0, y1 - y0);
    }
    SDL_Texture* sdl = texture ? cache_->Get(*item.texture, level) : cache_->White();
    if (!sdl) return;
    SDL_SetTextureColorMod(sdl, 255, 255, 255);
    SDL_SetTextureAlphaMod(sdl, 255);
    SDL_SetTextureBlendMode(sdl, item.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, sdl, reinterpret_cast<const SDL_Vertex*>(v), static_cast<int>(item.count),
                       nullptr, 0);
}

void RenderBackend::Present() {
    SDL_RenderPresent(renderer_);
}

bool RenderBackend::SavePng(const std::string& path, std::string& error) const {
    if (!surface_) {
        error = "only an offscreen image can be saved";
        return false;
    }
    SDL_RenderFlush(renderer_);
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        error = IMG_GetError();
        return false;
    }
    return true;
}
