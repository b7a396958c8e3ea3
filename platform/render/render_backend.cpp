/*
 * Draws a DrawList through an SDL renderer, either to a window or into an offscreen surface.
 * Prepare turns each visible item into a Call and records a matching entry in damage_; DrawCalls
 * then clears the background and issues the calls in list order. Draw issues them all, while
 * DrawChanged on an offscreen image limits them to the damage or issues none. Textures come from
 * cache_, which is told of the end of each frame once the calls are made. Calls point into the
 * list's vertices and hold raw SDL textures, so they are used only within the frame that prepared
 * them.
 */
#include "render/render_backend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <tuple>
#include <utility>

#include "render/fnv_hash.h"

// Issue hands the list's vertices to SDL by a pointer cast, without copying, so the size and the
// offsets of colour and texture coordinates must agree.
static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex) &&
                  offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color) &&
                  offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord),
              "DrawVertex must have the layout of SDL_Vertex");

namespace {
// The reduced level of a texture to draw `source` pixels into `dest` pixels: the largest that still has
// at least one texel per output pixel along both axes.
int LevelFor(float sourceW, float sourceH, float destW, float destH) {
    if (destW <= 0 || destH <= 0) return 0;
    // The axis that shrinks less decides. 400 × 400 texels into 100 × 50 pixels gives ratios 4 and
    // 8, so shrink is 4 and the level is 2, which halves each side twice.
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
    // The far edge is held at least one texel past the near one, so a thin region never becomes
    // empty. At level 3 the texels 9 to 11 both round to 1, and the region is widened to 1..2.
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
    // An uncut quad returns with its numbers untouched, so it picks up no rounding from the
    // proportions below.
    if (x0 == dest.x && x1 == dest.xMax() && y0 == dest.y && y1 == dest.yMax()) return true;
    float left = (x0 - dest.x) / dest.width, right = (dest.xMax() - x1) / dest.width;
    float top = (y0 - dest.y) / dest.height, bottom = (dest.yMax() - y1) / dest.height;
    // In a flipped quad the left part of the output shows the right part of the source. With a
    // source of 0..40 and a quarter cut off at the left, sx0 becomes 10 unflipped, but sx1 becomes
    // 30 when flipped.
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
    // The content's edges as fractions of the source: content 10..30 in a source of 0..40 gives
    // 0.25 and 0.75. Content wholly to one side clamps both to the same end, which makes the
    // visible rectangle empty and CutToClip return false.
    float fx0 = std::clamp((static_cast<float>(content.x) - sx0) / (sx1 - sx0), 0.0f, 1.0f);
    float fx1 = std::clamp((static_cast<float>(content.x + content.width) - sx0) / (sx1 - sx0), 0.0f, 1.0f);
    float fy0 = std::clamp((static_cast<float>(content.y) - sy0) / (sy1 - sy0), 0.0f, 1.0f);
    float fy1 = std::clamp((static_cast<float>(content.y + content.height) - sy0) / (sy1 - sy0), 0.0f, 1.0f);
    // The fractions are turned round to describe the output side, because CutToClip expects an
    // output rectangle and applies the flip itself to get back to the source.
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
    // When no accelerated renderer with vsync can be made, a software one is tried before giving
    // up; `error` is written only if both fail.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        error = std::string("cannot make a renderer for the window: ") + SDL_GetError();
        return nullptr;
    }
    return std::unique_ptr<RenderBackend>(new RenderBackend(renderer, nullptr, true));
}

std::unique_ptr<RenderBackend> RenderBackend::Offscreen(int width, int height, std::string& error) {
    // A side of zero or less is raised to one pixel. The software renderer draws straight into
    // this surface, so the backend keeps both and must free the surface after the renderer.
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

// One SDL drawing call of a frame, worked out before any is made.
struct RenderBackend::Call {
    enum class Op : uint8_t { Fill, Copy, CopyEx, Geometry };
    Op op = Op::Fill;
    SDL_Texture* sdl = nullptr;
    uint64_t revision = 0;
    SDL_Rect src{0, 0, 0, 0};
    SDL_FRect dst{0, 0, 0, 0};
    SDL_FPoint pivot{0, 0};
    double angle = 0;
    int flip = 0;
    Tint tint;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    const DrawVertex* vertices = nullptr;  // Geometry: the list's, valid for the frame
    uint32_t count = 0;
    DamageRect clip, bounds;  // the clip in whole pixels; the pixels it can touch, within the clip
};

RenderBackend::RenderBackend(SDL_Renderer* renderer, SDL_Surface* surface, bool smooth)
    : renderer_(renderer), surface_(surface), cache_(std::make_unique<TextureCache>(renderer, smooth)) {}

RenderBackend::~RenderBackend() {
    // The cache was built on the renderer and goes before it; the surface is what an offscreen
    // renderer draws into, so it goes last.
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

namespace {
DamageRect Outward(float x0, float y0, float x1, float y1) {
    // A pixel of margin for SDL's rounding of fractional rectangles and filtered edges.
    return {static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1,
            static_cast<int>(std::ceil(x1)) + 1, static_cast<int>(std::ceil(y1)) + 1};
}
}  // namespace

// Rounds the two edges rather than the width, so clips that share an edge meet at the same pixel:
// a clip ending at 10.6 and one starting there both use 11.
DamageRect RenderBackend::ClipPixels(const DrawList& list, uint16_t index) {
    const Rect& c = list.clip(index);
    return {static_cast<int>(std::lround(c.x)), static_cast<int>(std::lround(c.y)),
            static_cast<int>(std::lround(c.x + c.width)), static_cast<int>(std::lround(c.y + c.height))};
}

void RenderBackend::Draw(const DrawList& list) {
    Prepare(list);
    // Finishing here, though the damage is not asked for, makes this frame the one a later
    // DrawChanged compares with.
    damage_.Finish();
    DrawCalls(nullptr);
    cache_->EndFrame();
}

void RenderBackend::DrawChanged(const DrawList& list) {
    // A window's picture is not guaranteed to survive presenting, so there is nothing to draw a
    // part onto; only the offscreen surface keeps its pixels between frames.
    if (!surface_) {
        Draw(list);
        return;
    }
    Prepare(list);
    const std::optional<DamageRect> damage = damage_.Damage();
    damage_.Finish();
    // No value means that everything must be drawn, while an empty rectangle means that the
    // picture already on the surface is right and no SDL drawing is needed.
    if (!damage) {
        DrawCalls(nullptr);
        ++wholeDraws_;
    } else if (!damage->empty()) {
        DrawCalls(&*damage);
        ++partDraws_;
    }
    cache_->EndFrame();
}

void RenderBackend::Prepare(const DrawList& list) {
    const RenderView view = list.view();
    // The frame key covers what DrawCalls paints before the first call: the output size, the
    // viewport that leaves the letterbox, and the background colour. A change in it cannot show up
    // in the calls' own keys.
    FnvHash frame;
    frame.Add(view.outputWidth());
    frame.Add(view.outputHeight());
    const Rect& vp = view.viewport();
    for (float f : {vp.x, vp.y, vp.width, vp.height}) frame.Add(f);
    background_ = Tint::Of(list.background());
    for (uint8_t c : {background_.r, background_.g, background_.b}) frame.Add(c);
    viewport_ = vp;
    damage_.Begin(view.outputWidth(), view.outputHeight(), frame.value());
    calls_.clear();
    list.ForEach([&](const DrawItem& item) {
        Call call;
        call.clip = ClipPixels(list, item.clip);
        // SDL reads an empty clip rectangle as no clipping at all: draw nothing instead.
        if (call.clip.empty()) return;
        const bool ready = item.kind == DrawItem::Kind::Quad ? PrepareQuad(item, list.clip(item.clip), call)
                                                             : PrepareTriangles(list, item, call);
        if (!ready) return;
        FrameDamage::Call damaged;
        damaged.key = Key(call);
        if (item.texture && *item.texture) damaged.texture = *item.texture;
        damaged.bounds = call.bounds.Intersection(call.clip);
        // Fills and copies at one texel per pixel keep their pixels when cut. A 64-texel source
        // drawn 65 pixels wide does not count as exact, nor do turned or flipped copies and
        // triangles, so damage that cuts one grows over all of it.
        damaged.cutExact = call.op == Call::Op::Fill ||
                           (call.op == Call::Op::Copy && static_cast<float>(call.src.w) == call.dst.w &&
                            static_cast<float>(call.src.h) == call.dst.h);
        // Bounds are kept inside the call's clip; DrawCalls relies on this when it intersects the
        // clip with the damage.
        call.bounds = damaged.bounds;
        damage_.Add(std::move(damaged));
        calls_.push_back(call);
    });
}

// Hashes the values Issue uses, plus the revision, which tells apart two states of a texture at
// the same address. A new field that affects the pixels must be added here, or its change would go
// undrawn.
uint64_t RenderBackend::Key(const Call& call) const {
    FnvHash h;
    h.Add(call.op);
    h.Add(call.sdl);
    h.Add(call.revision);
    for (int v : {call.src.x, call.src.y, call.src.w, call.src.h, call.clip.x0, call.clip.y0, call.clip.x1,
                  call.clip.y1, call.flip, static_cast<int>(call.blend)})
        h.Add(v);
    for (float f : {call.dst.x, call.dst.y, call.dst.w, call.dst.h, call.pivot.x, call.pivot.y}) h.Add(f);
    h.Add(call.angle);
    for (uint8_t c : {call.tint.r, call.tint.g, call.tint.b, call.tint.a}) h.Add(c);
    // The vertices are hashed by content: their address says nothing about whether the shape
    // changed, since the list can reuse its storage.
    for (uint32_t i = 0; i < call.count; ++i) {
        const DrawVertex& v = call.vertices[i];
        for (float f : {v.x, v.y, v.u, v.v}) h.Add(f);
        for (uint8_t c : {v.r, v.g, v.b, v.a}) h.Add(c);
    }
    return h.value();
}

void RenderBackend::DrawCalls(const DamageRect* damage) {
    SDL_Rect all{0, 0, 0, 0};
    if (damage) {
        all = {damage->x0, damage->y0, damage->x1 - damage->x0, damage->y1 - damage->y0};
        SDL_RenderSetClipRect(renderer_, &all);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    // Without blending, the black replaces what the last frame left instead of mixing with it.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // SDL_RenderClear ignores the clip rectangle and would wipe the kept picture outside the
    // damage, so a partial draw fills just the damaged rectangle.
    if (damage)
        SDL_RenderFillRect(renderer_, &all);
    else
        SDL_RenderClear(renderer_);
    SDL_SetRenderDrawColor(renderer_, background_.r, background_.g, background_.b, 255);
    const SDL_FRect viewport{viewport_.x, viewport_.y, viewport_.width, viewport_.height};
    SDL_RenderFillRectF(renderer_, &viewport);

    DamageRect clip;
    // Until the first call sets a clip, `clip` does not describe SDL's state, so it must not be
    // compared with.
    bool clipSet = false;
    for (const Call& call : calls_) {
        DamageRect cut = call.clip;
        if (damage) {
            // Besides saving work, this keeps `cut` from being empty: the bounds lie within the
            // clip, so if they meet the damage, the clip does too. An empty rectangle would switch
            // SDL's clipping off.
            if (!call.bounds.Intersects(*damage)) continue;
            cut = cut.Intersection(*damage);
        }
        if (!clipSet || !(cut == clip)) {
            const SDL_Rect rect{cut.x0, cut.y0, cut.x1 - cut.x0, cut.y1 - cut.y0};
            SDL_RenderSetClipRect(renderer_, &rect);
            clip = cut, clipSet = true;
        }
        Issue(call);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// Works out the SDL call for one quad, and returns false when there is nothing to draw or no SDL
// texture to draw with. A plain unturned rectangle becomes a Fill; a plain turned one is drawn
// from the cache's white texture, because SDL's rectangle fill cannot rotate.
bool RenderBackend::PrepareQuad(const DrawItem& item, const Rect& clip, Call& call) {
    const Texture* texture = item.texture ? item.texture->get() : nullptr;
    call.blend = item.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    call.tint = item.tint;
    Rect dest = item.dest;
    if (!texture && item.angle == 0) {
        call.op = Call::Op::Fill;
        call.dst = {dest.x, dest.y, dest.width, dest.height};
        call.bounds = Outward(dest.x, dest.y, dest.xMax(), dest.yMax());
        return true;
    }
    float sx0 = 0, sy0 = 0, sx1 = 1, sy1 = 1;  // the source, in texels of the full-size texture
    if (texture) {
        sx0 = static_cast<float>(item.source.x), sy0 = static_cast<float>(item.source.y);
        sx1 = sx0 + static_cast<float>(item.source.width), sy1 = sy0 + static_cast<float>(item.source.height);
    }
    // Only unturned quads are cut by hand; turned ones are left to SDL's clip rectangle. The pivot
    // is measured from the uncut corner, which does no harm here because it has no effect at angle
    // 0.
    if (item.angle == 0 && !CutToClip(dest, clip, item.flipX, item.flipY, sx0, sy0, sx1, sy1)) return false;
    if (texture && item.angle == 0 && texture->transparentOutside() &&
        !CutToContent(dest, *texture->transparentOutside(), item.flipX, item.flipY, sx0, sy0, sx1, sy1))
        return false;
    int level = texture ? LevelFor(sx1 - sx0, sy1 - sy0, dest.width, dest.height) : 0;
    call.sdl = texture ? cache_->Get(*item.texture, level) : cache_->White();
    if (!call.sdl) return false;
    call.revision = texture ? texture->revision() : 0;
    call.src = {0, 0, 1, 1};
    if (texture) call.src = SourceAtLevel(sx0, sy0, sx1, sy1, level, texture->width(), texture->height());
    call.dst = {dest.x, dest.y, dest.width, dest.height};
    call.pivot = {item.pivot.x, item.pivot.y};
    call.flip = (item.flipX ? SDL_FLIP_HORIZONTAL : 0) | (item.flipY ? SDL_FLIP_VERTICAL : 0);
    call.angle = item.angle;
    // SDL_RenderCopyF can neither turn nor flip, so even an unturned mirrored quad needs CopyEx.
    if (item.angle == 0 && call.flip == SDL_FLIP_NONE) {
        call.op = Call::Op::Copy;
        call.bounds = Outward(dest.x, dest.y, dest.xMax(), dest.yMax());
        return true;
    }
    call.op = Call::Op::CopyEx;
    // The turned corners' bounding box.
    const double radians = item.angle * M_PI / 180.0, c = std::cos(radians), s = std::sin(radians);
    const float px = dest.x + item.pivot.x, py = dest.y + item.pivot.y;
    // Starting from the pivot can only enlarge the box. A 10 × 20 quad at the origin, turned 90
    // degrees about its top left corner, covers x -20..0 and y 0..10, since positive angles turn
    // clockwise with y down.
    float x0 = px, y0 = py, x1 = px, y1 = py;
    for (const auto& [cx, cy] : {std::pair(dest.x, dest.y), std::pair(dest.xMax(), dest.y),
                                 std::pair(dest.x, dest.yMax()), std::pair(dest.xMax(), dest.yMax())}) {
        const float x = px + static_cast<float>((cx - px) * c - (cy - py) * s);
        const float y = py + static_cast<float>((cx - px) * s + (cy - py) * c);
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    call.bounds = Outward(x0 - 1, y0 - 1, x1 + 1, y1 + 1);
    return true;
}

bool RenderBackend::PrepareTriangles(const DrawList& list, const DrawItem& item, Call& call) {
    // Fewer than three vertices make no triangle, and the check also guards the read of v[0]
    // below.
    if (item.count < 3) return false;
    const DrawVertex* v = list.vertices().data() + item.first;
    const Texture* texture = item.texture ? item.texture->get() : nullptr;
    float x0 = v[0].x, x1 = x0, y0 = v[0].y, y1 = y0;
    int level = 0;
    float u0 = v[0].u, u1 = u0, v0 = v[0].v, v1 = v0;
    for (uint32_t i = 1; i < item.count; ++i) {
        x0 = std::min(x0, v[i].x), x1 = std::max(x1, v[i].x), y0 = std::min(y0, v[i].y);
        y1 = std::max(y1, v[i].y), u0 = std::min(u0, v[i].u), u1 = std::max(u1, v[i].u);
        v0 = std::min(v0, v[i].v), v1 = std::max(v1, v[i].v);
    }
    // Texture coordinates are fractions of the texture, so they are scaled to texels to choose one
    // level for the whole mesh: u from 0 to 0.5 on a 512-wide texture is 256 texels, and over 64
    // pixels that is a shrink of 4. The fractions hold at any level, so the vertices need no
    // change.
    if (texture)
        level = LevelFor((u1 - u0) * texture->width(), (v1 - v0) * texture->height(), x1 - x0, y1 - y0);
    call.sdl = texture ? cache_->Get(*item.texture, level) : cache_->White();
    if (!call.sdl) return false;
    call.op = Call::Op::Geometry;
    call.revision = texture ? texture->revision() : 0;
    call.blend = item.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    call.vertices = v;
    call.count = item.count;
    call.bounds = Outward(x0, y0, x1, y1);
    return true;
}

// SDL keeps colour, alpha and blend settings on the renderer and on each texture between calls, so
// each case sets those it depends on. That lets DrawCalls skip calls without changing how later
// ones look.
void RenderBackend::Issue(const Call& call) {
    switch (call.op) {
        case Call::Op::Fill:
            SDL_SetRenderDrawBlendMode(renderer_, call.blend);
            SDL_SetRenderDrawColor(renderer_, call.tint.r, call.tint.g, call.tint.b, call.tint.a);
            SDL_RenderFillRectF(renderer_, &call.dst);
            return;
        case Call::Op::Copy:
        case Call::Op::CopyEx:
            SDL_SetTextureColorMod(call.sdl, call.tint.r, call.tint.g, call.tint.b);
            SDL_SetTextureAlphaMod(call.sdl, call.tint.a);
            SDL_SetTextureBlendMode(call.sdl, call.blend);
            if (call.op == Call::Op::Copy)
                SDL_RenderCopyF(renderer_, call.sdl, &call.src, &call.dst);
            else
                SDL_RenderCopyExF(renderer_, call.sdl, &call.src, &call.dst, call.angle, &call.pivot,
                                  static_cast<SDL_RendererFlip>(call.flip));
            return;
        case Call::Op::Geometry:
            // The vertices carry the colours; this undoes a tint that an earlier copy may have
            // left on the same cached texture.
            SDL_SetTextureColorMod(call.sdl, 255, 255, 255);
            SDL_SetTextureAlphaMod(call.sdl, 255);
            SDL_SetTextureBlendMode(call.sdl, call.blend);
            SDL_RenderGeometry(renderer_, call.sdl, reinterpret_cast<const SDL_Vertex*>(call.vertices),
                               static_cast<int>(call.count), nullptr, 0);
            return;
    }
}

void RenderBackend::Present() {
    SDL_RenderPresent(renderer_);
}

bool RenderBackend::SavePng(const std::string& path, std::string& error) const {
    // Only Offscreen gives the backend a surface. The file gets the surface's pixels as the last
    // draw left them, so a frame must be drawn first.
    if (!surface_) {
        error = "only an offscreen image can be saved";
        return false;
    }
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        error = IMG_GetError();
        return false;
    }
    return true;
}
