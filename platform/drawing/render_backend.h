#pragma once
// RenderBackend: draws a DrawList with the engine's rasterizer (raster/rasterizer.h) into an SDL
// surface: the desktop window's own surface, or an offscreen image (ARGB8888). The same code draws
// both, so that a screenshot shows what the window shows.
//
// Pictures are taken from the backend's TextureCache; drawing a frame clears the output to black (the
// letterbox bars), fills the viewport with the frame's background and draws the items in order, each
// clipped to its clip rectangle.
//
// The surface keeps its picture between frames, so DrawChanged draws only the parts in which the frame
// differs from the one drawn before (drawing/frame_damage.h), giving the same pixels as Draw, and the
// window shows only those parts. A window whose picture was lost or resized is drawn whole next.
// Copies that stay where they are are drawn from their samples (drawing/sample_cache.h), and frames changed
// only above a settled stack of layers from a backdrop of those layers (drawing/backdrop.h): both give the
// same bytes at a fraction of the cost.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "drawing/backdrop.h"
#include "drawing/draw_list.h"
#include "drawing/frame_damage.h"
#include "drawing/render_view.h"
#include "drawing/sample_cache.h"
#include "drawing/texture_cache.h"
#include "raster/rasterizer.h"

struct SDL_Surface;
struct SDL_Window;

class RenderBackend {
  public:
    // A backend drawing into the window's surface.
    static std::unique_ptr<RenderBackend> ForWindow(SDL_Window* window, std::string& error);
    // An offscreen image of the given size. It waits for the pictures it draws to be made (every picture
    // shows in the first frame that draws it); a window draws without a picture until it is ready.
    static std::unique_ptr<RenderBackend> Offscreen(int width, int height, std::string& error);

    ~RenderBackend();
    RenderBackend(const RenderBackend&) = delete;
    RenderBackend& operator=(const RenderBackend&) = delete;

    // The output in pixels now (a window's may change with every resize).
    RenderView view() const;
    // The name of the drawing code, for logs.
    std::string name() const { return "raster"; }
    // Whether Present waits for the display's refresh: never, the caller paces the frames.
    bool vsync() const { return false; }

    // Draws the whole frame.
    void Draw(const DrawList& list);
    // Draws the frame onto the picture of the one drawn before, only where it differs.
    void DrawChanged(const DrawList& list);
    // What the window shows was lost (exposed, restored, resized): the next frame is drawn whole.
    void DrawWholeNext();
    // How many DrawChanged frames were drawn whole, and how many in part.
    int wholeDraws() const { return wholeDraws_; }
    // How many DrawChanged frames were drawn from the backdrop (drawing/backdrop.h).
    uint64_t backdropDraws() const { return backdrop_.uses(); }
    int partDraws() const { return partDraws_; }
    // The rectangles the last DrawChanged drew in part (none after a frame drawn whole or unchanged).
    const std::vector<DamageRect>& lastDamage() const { return damaged_; }
    // Shows what was drawn since the last Present (window): only its rectangles, all of it after a whole
    // draw.
    void Present();

    // Offscreen: the image drawn (ARGB8888), or null for a window.
    SDL_Surface* surface() const { return window_ ? nullptr : target_; }
    // Offscreen: writes the image as a PNG file.
    bool SavePng(const std::string& path, std::string& error) const;

    TextureCache& textures() { return *cache_; }

  private:
    RenderBackend(SDL_Window* window, SDL_Surface* offscreen);
    static RasterRect ClipPixels(const DrawList& list, uint16_t index);
    // Makes sure of the surface drawn into (a window's is taken again after a resize); false when the
    // window has none.
    bool Acquire();
    // Works out the frame's calls and gives them to the damage tracker.
    void Prepare(const DrawList& list);
    // The call of an item and the output pixels it can touch; `level` receives the picture level drawn.
    bool PrepareQuad(const DrawItem& item, RasterCall& call, DamageRect& bounds, int& level);
    bool PrepareTriangles(const DrawList& list, const DrawItem& item, RasterCall& call, DamageRect& bounds,
                          int& level);
    static uint64_t Key(const RasterCall& call, uint64_t revision, int level);
    // Draws the frame's calls inside `regions` (from the backdrop where `fromBackdrop`), and remembers
    // them for Present.
    void DrawRegions(std::span<const DamageRect> regions, bool fromBackdrop);

    SDL_Window* window_;             // null offscreen
    SDL_Surface* own_ = nullptr;     // owned: the offscreen image, or the window's picture in ARGB8888
    SDL_Surface* target_ = nullptr;  // drawn into: own_, or the window's surface
    SDL_Surface* windowSurface_ = nullptr;
    int windowW_ = 0, windowH_ = 0;  // the size of windowSurface_ when it was taken
    bool noSurfaceLogged_ = false;
    Rasterizer raster_;
    std::unique_ptr<TextureCache> cache_;
    std::vector<RasterCall> calls_;
    std::vector<SampleCache::Source> sources_;  // one for each call
    size_t leadCalls_ = 0;                      // the calls before the items: background and letterbox
    SampleCache samples_;
    Backdrop backdrop_;
    FrameDamage damage_;
    std::vector<DamageRect> damaged_;
    std::vector<RasterRect> regions_;
    std::vector<DamageRect> shown_;  // drawn since the last Present
    bool showAll_ = false;
    int wholeDraws_ = 0, partDraws_ = 0;
};
