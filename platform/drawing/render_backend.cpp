/*
 * Turns a DrawList into rasterizer calls, draws the parts of the target that changed, and shows
 * them in the window. Draw and DrawChanged share one path: Acquire settles which surface target_
 * is, Prepare fills calls_, sources_ and the damage tracker in step, and DrawRegions rasterizes
 * and notes in shown_ or showAll_ what Present has to send. The target keeps its pixels between
 * frames, which is what lets DrawChanged leave the rest alone; when a new surface or a failed
 * update ends that, damage_.Forget() makes the next DrawChanged draw everything. Offscreen, own_
 * is the target and Present has nothing to show.
 */
#include "drawing/render_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <new>
#include <tuple>
#include <utility>

#include "core/log.h"
#include "drawing/fnv_hash.h"
#include "resources/png_encode.h"

// PrepareTriangles passes the list's vertices to the rasterizer through a cast, without copying
// them.
static_assert(sizeof(DrawVertex) == sizeof(RasterVertex) &&
                  offsetof(DrawVertex, r) == offsetof(RasterVertex, r) &&
                  offsetof(DrawVertex, a) == offsetof(RasterVertex, a) &&
                  offsetof(DrawVertex, u) == offsetof(RasterVertex, u) &&
                  offsetof(DrawVertex, v) == offsetof(RasterVertex, v),
              "DrawVertex must have the layout of RasterVertex");

namespace {
// The output pixels whose centres can lie in [x0, x1) × [y0, y1).
DamageRect Outward(float x0, float y0, float x1, float y1) {
    return {static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
            static_cast<int>(std::ceil(x1)), static_cast<int>(std::ceil(y1))};
}

RasterRect ToRaster(const DamageRect& r) {
    return {r.x0, r.y0, r.x1, r.y1};
}

DamageRect ToDamage(const RasterRect& r) {
    return {r.x0, r.y0, r.x1, r.y1};
}

// Cuts the clip of an unturned copy to the output pixels near the part of its source inside `content`
// (texels of the full-size texture; outside it the texture is transparent, so a pixel farther away is
// left as it is anyway). `texel` is the size of a texel of the level drawn, in full-size texels. False
// when nothing of it is left to see.
bool ClipToContent(RasterCall& call, const PixelRect& content, float sx0, float sy0, float sx1, float sy1,
                   bool flipX, bool flipY, float texel) {
    // Written as !(a > b), the test also turns away NaN sizes, and it keeps the divisions below
    // from dividing by zero.
    if (content.width <= 0 || content.height <= 0 || !(sx1 > sx0) || !(sy1 > sy0)) return false;
    // The content with the texels a smooth sample reaches from it.
    const float cx0 = static_cast<float>(content.x) - texel,
                cx1 = static_cast<float>(content.x + content.width) + texel;
    const float cy0 = static_cast<float>(content.y) - texel,
                cy1 = static_cast<float>(content.y + content.height) + texel;
    // The content's edges as shares of the source: content 20 to 50 in a source 0 to 100, with a
    // texel of 2, reaches from 18 to 52, so 0.18 to 0.52. Drawn 200 wide from x = 10 that is 46 to
    // 114, and 45 to 115 with the margin.
    float fx0 = std::clamp((cx0 - sx0) / (sx1 - sx0), 0.0f, 1.0f),
          fx1 = std::clamp((cx1 - sx0) / (sx1 - sx0), 0.0f, 1.0f);
    float fy0 = std::clamp((cy0 - sy0) / (sy1 - sy0), 0.0f, 1.0f),
          fy1 = std::clamp((cy1 - sy0) / (sy1 - sy0), 0.0f, 1.0f);
    // Mirroring swaps the ends as well: 0.18 to 0.52 becomes 0.48 to 0.82. The pair is built
    // before either variable is assigned, so both ends come from the old values.
    if (flipX) std::tie(fx0, fx1) = std::pair(1 - fx1, 1 - fx0);
    if (flipY) std::tie(fy0, fy1) = std::pair(1 - fy1, 1 - fy0);
    // A pixel of margin for the rounding of the mapping.
    const DamageRect visible = Outward(call.dx + fx0 * call.dw - 1, call.dy + fy0 * call.dh - 1,
                                       call.dx + fx1 * call.dw + 1, call.dy + fy1 * call.dh + 1);
    call.clip = ToRaster(ToDamage(call.clip).Intersection(visible));
    return !call.clip.empty();
}

bool DrawsArgb(const SDL_Surface* surface) {
    // Both formats keep red, green and blue in the same bits of a 32-bit pixel, so the rasterizer
    // can write either directly.
    return surface->format->format == SDL_PIXELFORMAT_ARGB8888 ||
           surface->format->format == SDL_PIXELFORMAT_XRGB8888;
}
}  // namespace

std::unique_ptr<RenderBackend> RenderBackend::ForWindow(SDL_Window* window, std::string& error) {
    // X11 shows a window surface straight from shared memory, rectangle by rectangle; a texture
    // framebuffer would send all of it through OpenGL each time. SDL_FRAMEBUFFER_ACCELERATION in the
    // environment still decides.
    if (const char* driver = SDL_GetCurrentVideoDriver(); driver && std::strcmp(driver, "x11") == 0)
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    std::unique_ptr<RenderBackend> backend(new RenderBackend(window, nullptr));
    if (!backend->Acquire()) {
        error = std::string("cannot draw into the window: ") + SDL_GetError();
        return nullptr;
    }
    return backend;
}

std::unique_ptr<RenderBackend> RenderBackend::Offscreen(int width, int height, std::string& error) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                                          SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        error = std::string("cannot make an offscreen image: ") + SDL_GetError();
        return nullptr;
    }
    return std::unique_ptr<RenderBackend>(new RenderBackend(nullptr, surface));
}

RenderBackend::RenderBackend(SDL_Window* window, SDL_Surface* offscreen)
    : window_(window), own_(offscreen), target_(offscreen), cache_(std::make_unique<TextureCache>()) {
    const RenderView output = view();
    cache_->SetOutputSize(output.outputWidth(), output.outputHeight());
    cache_->SetWaitForPictures(!window_);
}

RenderBackend::~RenderBackend() {
    cache_.reset();
    if (own_) SDL_FreeSurface(own_);
}

RenderView RenderBackend::view() const {
    if (!window_) return RenderView(own_->w, own_->h);
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window_, &w, &h);
    return RenderView(w, h);
}

bool RenderBackend::Acquire() {
    if (!window_) return true;
    // Asked for again each frame, because SDL replaces the surface when the window's size changes
    // and the old pointer is then no longer valid.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) {
        if (!noSurfaceLogged_)
            Debug::LogError(std::string("the window has no surface to draw into: ") + SDL_GetError());
        noSurfaceLogged_ = true;
        return false;
    }
    noSurfaceLogged_ = false;
    if (surface == windowSurface_ && surface->w == windowW_ && surface->h == windowH_) return true;
    // A new surface (the window was resized): its pixels are not the last frame's.
    windowSurface_ = surface, windowW_ = surface->w, windowH_ = surface->h;
    damage_.Forget();
    if (DrawsArgb(surface)) {
        if (own_) SDL_FreeSurface(own_);
        own_ = nullptr;
        target_ = surface;
        return true;
    }
    // Another pixel format: drawn into a picture of our own, copied to the window when shown.
    if (!own_ || own_->w != surface->w || own_->h != surface->h) {
        if (own_) SDL_FreeSurface(own_);
        own_ = SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!own_) {
            Debug::LogError(std::string("cannot make the window's picture: ") + SDL_GetError());
            // With windowSurface_ null the next Acquire cannot take the early return above, so it
            // tries again, and Present sends nothing meanwhile.
            windowSurface_ = nullptr, target_ = nullptr;
            return false;
        }
        // Without blending, the blit in Present copies the colours as they are, whatever alpha the
        // drawing left in the picture.
        SDL_SetSurfaceBlendMode(own_, SDL_BLENDMODE_NONE);
    }
    target_ = own_;
    return true;
}

void RenderBackend::DrawWholeNext() {
    damage_.Forget();
}

RasterRect RenderBackend::ClipPixels(const DrawList& list, uint16_t index) {
    const Rect& c = list.clip(index);
    // The edges are rounded, not the width, so clips that touch still touch in pixels: x = 10.4
    // and width 10.4 end at 20.8, giving 10 to 21, and a neighbour from 20.8 starts at 21.
    return {static_cast<int>(std::lround(c.x)), static_cast<int>(std::lround(c.y)),
            static_cast<int>(std::lround(c.x + c.width)), static_cast<int>(std::lround(c.y + c.height))};
}

// Draws every pixel without using the backdrop. The frame still goes through the damage tracker,
// so a DrawChanged that follows can compare against it.
void RenderBackend::Draw(const DrawList& list) {
    if (!Acquire()) return;
    Prepare(list);
    backdrop_.Note(damage_.SamePrefix());
    damage_.Finish();
    const DamageRect all{0, 0, target_->w, target_->h};
    DrawRegions({&all, 1}, false);
    cache_->EndFrame();
}

void RenderBackend::DrawChanged(const DrawList& list) {
    if (!Acquire()) return;
    Prepare(list);
    const bool inPart = damage_.Damage(damaged_);
    backdrop_.Note(damage_.SamePrefix());
    damage_.Finish();
    if (!inPart) {
        damaged_.clear();
        const DamageRect all{0, 0, target_->w, target_->h};
        DrawRegions({&all, 1}, true);
        ++wholeDraws_;
    } else if (!damaged_.empty()) {
        DrawRegions(damaged_, true);
        ++partDraws_;
    }
    cache_->EndFrame();
}

// Builds the frame's calls, the background and bars first, then one for each item that has
// something to draw. Triangle calls point at the list's own vertices, so the list has to stay
// unchanged until the drawing is done.
void RenderBackend::Prepare(const DrawList& list) {
    const RenderView view = list.view();
    cache_->SetOutputSize(view.outputWidth(), view.outputHeight());
    FnvHash frame;
    frame.Add(view.outputWidth());
    frame.Add(view.outputHeight());
    const Rect& vp = view.viewport();
    for (float f : {vp.x, vp.y, vp.width, vp.height}) frame.Add(f);
    const Tint background = Tint::Of(list.background());
    for (uint8_t c : {background.r, background.g, background.b}) frame.Add(c);
    damage_.Begin(view.outputWidth(), view.outputHeight(), frame.value());
    calls_.clear();
    sources_.clear();
    // The viewport's background, and the letterbox bars around the pixels it covers (those whose
    // centres lie in it).
    const int w = view.outputWidth(), h = view.outputHeight();
    // The first pixel whose centre is at or past the edge: 10.5 gives pixel 10, whose centre is
    // 10.5, and 10.6 gives pixel 11.
    const auto first = [](float edge, int size) {
        return std::clamp(static_cast<int>(std::ceil(edge - 0.5f)), 0, size);
    };
    const int vx0 = first(vp.x, w), vx1 = std::max(vx0, first(vp.xMax(), w));
    const int vy0 = first(vp.y, h), vy1 = std::max(vy0, first(vp.yMax(), h));
    RasterCall fill;
    fill.blend = RasterBlend::None;
    fill.r = background.r, fill.g = background.g, fill.b = background.b;
    fill.clip = {0, 0, w, h};
    fill.dx = vp.x, fill.dy = vp.y, fill.dw = vp.width, fill.dh = vp.height;
    calls_.push_back(fill);
    // The top and bottom bars take the full width and the side bars only the rows between, so no
    // pixel is covered by two. A 1440 × 1080 viewport centred in 1920 × 1080 has vx0 = 240 and vx1
    // = 1680, and only the side bars are left.
    for (const RasterRect& bar : {RasterRect{0, 0, w, vy0}, RasterRect{0, vy1, w, h},
                                  RasterRect{0, vy0, vx0, vy1}, RasterRect{vx1, vy0, w, vy1}}) {
        if (bar.empty()) continue;
        RasterCall black = fill;
        black.r = black.g = black.b = 0;
        black.clip = bar;
        black.dx = static_cast<float>(bar.x0), black.dy = static_cast<float>(bar.y0);
        black.dw = static_cast<float>(bar.x1 - bar.x0), black.dh = static_cast<float>(bar.y1 - bar.y0);
        calls_.push_back(black);
    }
    // Empty entries for the lead calls, so that sources_[i] goes with calls_[i].
    sources_.resize(calls_.size());
    leadCalls_ = calls_.size();

    list.ForEach([&](const DrawItem& item) {
        RasterCall call;
        call.clip = ClipPixels(list, item.clip);
        if (call.clip.empty()) return;
        DamageRect bounds;
        int level = 0;
        const bool ready = item.kind == DrawItem::Kind::Quad
                               ? PrepareQuad(item, call, bounds, level)
                               : PrepareTriangles(list, item, call, bounds, level);
        // A skipped item leaves no entry in any of the three lists, so call i of the tracker stays
        // calls_[leadCalls_ + i], which the count given to the backdrop relies on.
        if (!ready) return;
        FrameDamage::Call damaged;
        const Texture* texture = item.texture ? item.texture->get() : nullptr;
        damaged.key = Key(call, texture ? texture->revision() : 0, level);
        if (texture) damaged.texture = *item.texture;
        damaged.bounds = bounds.Intersection(ToDamage(call.clip));
        sources_.push_back({item.texture, texture ? texture->revision() : 0, ToRaster(damaged.bounds)});
        damage_.Add(std::move(damaged));
        calls_.push_back(call);
    });
}

// Hashes the values that decide the call's pixels. Vertices go in by value and not by address, so
// the same triangles keep their key when they move to another place in the list's storage, or when
// the storage itself moves.
uint64_t RenderBackend::Key(const RasterCall& call, uint64_t revision, int level) {
    FnvHash h;
    h.Add(call.op);
    h.Add(call.blend);
    h.Add(call.image);
    h.Add(revision);
    for (int v :
         {level, call.clip.x0, call.clip.y0, call.clip.x1, call.clip.y1, int(call.flipX), int(call.flipY)})
        h.Add(v);
    for (float f :
         {call.sx, call.sy, call.sw, call.sh, call.dx, call.dy, call.dw, call.dh, call.pivotX, call.pivotY})
        h.Add(f);
    h.Add(call.angle);
    for (uint8_t c : {call.r, call.g, call.b, call.a}) h.Add(c);
    for (uint32_t i = 0; i < call.count; ++i) {
        const RasterVertex& v = call.vertices[i];
        for (float f : {v.x, v.y, v.u, v.v}) h.Add(f);
        for (uint8_t c : {v.r, v.g, v.b, v.a}) h.Add(c);
    }
    return h.value();
}

// Fills `call` from a quad and sets `bounds` to the pixels it can touch, which the caller then
// cuts to the clip. False means that nothing is drawn for the item in this frame.
bool RenderBackend::PrepareQuad(const DrawItem& item, RasterCall& call, DamageRect& bounds, int& level) {
    const Texture* texture = item.texture ? item.texture->get() : nullptr;
    call.blend = item.additive ? RasterBlend::Add : RasterBlend::Blend;
    call.r = item.tint.r, call.g = item.tint.g, call.b = item.tint.b, call.a = item.tint.a;
    const Rect& dest = item.dest;
    call.dx = dest.x, call.dy = dest.y, call.dw = dest.width, call.dh = dest.height;
    if (!texture && item.angle == 0) {
        call.op = RasterCall::Op::Fill;
        bounds = Outward(dest.x, dest.y, dest.xMax(), dest.yMax());
        return true;
    }
    call.op = RasterCall::Op::Copy;
    call.sw = call.sh = 1;  // an untextured turned quad: plain white
    if (texture) {
        const float sx0 = static_cast<float>(item.source.x), sy0 = static_cast<float>(item.source.y);
        const float sx1 = sx0 + static_cast<float>(item.source.width);
        const float sy1 = sy0 + static_cast<float>(item.source.height);
        level = TextureCache::LevelFor(sx1 - sx0, sy1 - sy0, dest.width, dest.height);
        // Only for unturned quads, since ClipToContent works with upright edges. It comes before
        // the cache is asked, so a quad with no visible content requests no picture. At level 2 a
        // texel is 1 << 2 = 4 full-size texels.
        if (item.angle == 0 && texture->transparentOutside() &&
            !ClipToContent(call, *texture->transparentOutside(), sx0, sy0, sx1, sy1, item.flipX, item.flipY,
                           static_cast<float>(1 << level)))
            return false;
        call.image = cache_->Get(*item.texture, level);
        // No picture, no call: when the cache has one in a later frame, the new call shows up as
        // damage and the quad is drawn then.
        if (!call.image) return false;
        const float scale = static_cast<float>(1 << level);
        const float w = static_cast<float>(call.image->width()), h = static_cast<float>(call.image->height());
        // From full-size texels to those of the level: 100 to 164 at level 1 becomes 50 to 82, so
        // sw is 32. The clamps keep the source inside the picture, as when 101 / 2 = 50.5 meets a
        // picture 50 wide.
        const float lx0 = std::clamp(sx0 / scale, 0.0f, w), ly0 = std::clamp(sy0 / scale, 0.0f, h);
        call.sx = lx0, call.sy = ly0;
        call.sw = std::clamp(sx1 / scale, lx0, w) - lx0, call.sh = std::clamp(sy1 / scale, ly0, h) - ly0;
    }
    call.flipX = item.flipX, call.flipY = item.flipY;
    if (item.angle == 0) {
        bounds = Outward(dest.x, dest.y, dest.xMax(), dest.yMax());
        return true;
    }
    call.angle = item.angle;
    call.pivotX = item.pivot.x, call.pivotY = item.pivot.y;
    // The turned corners' bounding box.
    const double radians = item.angle * M_PI / 180.0, c = std::cos(radians), s = std::sin(radians);
    const float px = dest.x + item.pivot.x, py = dest.y + item.pivot.y;
    // Starting from the pivot can only make the box larger, when the pivot lies outside the quad,
    // and bounds that are too large cost only extra drawing.
    float x0 = px, y0 = py, x1 = px, y1 = py;
    for (const auto& [cx, cy] : {std::pair(dest.x, dest.y), std::pair(dest.xMax(), dest.y),
                                 std::pair(dest.x, dest.yMax()), std::pair(dest.xMax(), dest.yMax())}) {
        const float x = px + static_cast<float>((cx - px) * c - (cy - py) * s);
        const float y = py + static_cast<float>((cx - px) * s + (cy - py) * c);
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    // A pixel of margin for the rounding of the turn.
    bounds = Outward(x0 - 1, y0 - 1, x1 + 1, y1 + 1);
    return true;
}

bool RenderBackend::PrepareTriangles(const DrawList& list, const DrawItem& item, RasterCall& call,
                                     DamageRect& bounds, int& level) {
    if (item.count < 3) return false;
    const DrawVertex* v = list.vertices().data() + item.first;
    const Texture* texture = item.texture ? item.texture->get() : nullptr;
    float x0 = v[0].x, x1 = x0, y0 = v[0].y, y1 = y0;
    float u0 = v[0].u, u1 = u0, v0 = v[0].v, v1 = v0;
    for (uint32_t i = 1; i < item.count; ++i) {
        x0 = std::min(x0, v[i].x), x1 = std::max(x1, v[i].x), y0 = std::min(y0, v[i].y);
        y1 = std::max(y1, v[i].y), u0 = std::min(u0, v[i].u), u1 = std::max(u1, v[i].u);
        v0 = std::min(v0, v[i].v), v1 = std::max(v1, v[i].v);
    }
    if (texture) {
        // Texture coordinates run from 0 to 1, so their span times the size gives texels: 0.25 to
        // 0.75 of 512 is 256.
        level = TextureCache::LevelFor((u1 - u0) * texture->width(), (v1 - v0) * texture->height(), x1 - x0,
                                       y1 - y0);
        call.image = cache_->Get(*item.texture, level);
        if (!call.image) return false;
    }
    call.op = RasterCall::Op::Triangles;
    call.blend = item.additive ? RasterBlend::Add : RasterBlend::Blend;
    call.vertices = reinterpret_cast<const RasterVertex*>(v);
    call.count = item.count;
    bounds = Outward(x0, y0, x1, y1);
    return true;
}

// Rasterizes the calls inside `regions`, cut to the target. What was drawn adds up in shown_ over
// several draws until Present, so frames drawn but not yet shown are not lost.
void RenderBackend::DrawRegions(std::span<const DamageRect> regions, bool fromBackdrop) {
    const DamageRect output{0, 0, target_->w, target_->h};
    regions_.clear();
    for (const DamageRect& r : regions) {
        const DamageRect cut = r.Intersection(output);
        if (cut.empty()) continue;
        regions_.push_back(ToRaster(cut));
        if (window_ && !showAll_) shown_.push_back(cut);
    }
    if (window_ && regions_.size() == 1 && ToDamage(regions_[0]) == output) showAll_ = true;
    const RasterTarget target{static_cast<uint32_t*>(target_->pixels), target_->w, target_->h,
                              target_->pitch};
    samples_.Frame(calls_, sources_, regions_, ToRaster(output), raster_);
    if (SDL_MUSTLOCK(target_)) SDL_LockSurface(target_);
    if (fromBackdrop)
        backdrop_.Draw(raster_, target, calls_, leadCalls_, regions_);
    else
        raster_.Draw(target, calls_, regions_);
    if (SDL_MUSTLOCK(target_)) SDL_UnlockSurface(target_);
}

// Sends what was drawn since the last call to the window and starts the record anew, also when
// there was nothing to send.
void RenderBackend::Present() {
    if (window_ && windowSurface_ && (showAll_ || !shown_.empty())) {
        if (showAll_) shown_.assign(1, DamageRect{0, 0, windowSurface_->w, windowSurface_->h});
        std::vector<SDL_Rect> rects;
        rects.reserve(shown_.size());
        for (const DamageRect& r : shown_) rects.push_back({r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0});
        // A picture of our own is copied into the window's surface, converted to its format.
        if (own_)
            for (SDL_Rect r : rects) {
                // SDL writes the clipped rectangle back into the destination, so it gets a copy.
                SDL_Rect to = r;
                SDL_BlitSurface(own_, &r, windowSurface_, &to);
            }
        const int shown =
            showAll_ ? SDL_UpdateWindowSurface(window_)
                     : SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
        // The surface went away (a resize since the frame was drawn): the next frame is drawn whole.
        if (shown != 0) damage_.Forget();
    }
    shown_.clear();
    showAll_ = false;
}

bool RenderBackend::SavePng(const std::string& path, std::string& error) const {
    if (window_) {
        error = "only an offscreen image can be saved";
        return false;
    }
    // RGBA32 means the bytes R, G, B, A in memory order on any machine; the pitch goes along
    // because rows can be wider than w × 4 bytes.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(own_, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) {
        error = SDL_GetError();
        return false;
    }
    const bool written = WritePngFile(path, static_cast<const uint8_t*>(rgba->pixels), rgba->w, rgba->h,
                                      static_cast<size_t>(rgba->pitch), error);
    SDL_FreeSurface(rgba);
    return written;
}
