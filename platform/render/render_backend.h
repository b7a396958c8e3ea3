#pragma once
// RenderBackend: draws a DrawList with SDL's 2D renderer. The same code draws into the desktop window
// and into an offscreen image (SDL's software renderer on an ARGB surface), so that a screenshot shows
// what the window shows.
//
// Textures are taken from a TextureCache of this renderer; drawing a frame clears the output to black
// (the letterbox bars), fills the viewport with the frame's background and draws the items in order,
// each clipped to its clip rectangle.
//
// An offscreen image keeps its picture between frames, so DrawChanged draws only the part in which the
// frame differs from the one drawn before (render/frame_damage.h), giving the same pixels as Draw.
#include <cstdint>
#include <memory>
#include <string>

#include "render/draw_list.h"
#include "render/frame_damage.h"
#include "render/render_view.h"
#include "render/texture_cache.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Window;

class RenderBackend {
  public:
    // A renderer for a window: accelerated with vsync when the system offers it, else software.
    static std::unique_ptr<RenderBackend> ForWindow(SDL_Window* window, std::string& error);
    // An offscreen image of the given size.
    static std::unique_ptr<RenderBackend> Offscreen(int width, int height, std::string& error);

    ~RenderBackend();
    RenderBackend(const RenderBackend&) = delete;
    RenderBackend& operator=(const RenderBackend&) = delete;

    // The output in pixels now (a window's may change with every resize).
    RenderView view() const;
    // SDL's name of the renderer ("software", "opengl", ...).
    std::string name() const;
    // Whether Present waits for the display's refresh.
    bool vsync() const;

    // Draws the whole frame.
    void Draw(const DrawList& list);
    // Draws the frame onto the picture of the one drawn before, only where it differs; a window, whose
    // picture is not kept after it is shown, draws it whole.
    void DrawChanged(const DrawList& list);
    // How many DrawChanged frames were drawn whole, and how many in part.
    int wholeDraws() const { return wholeDraws_; }
    int partDraws() const { return partDraws_; }
    // Shows the drawn frame (window).
    void Present();

    // Offscreen: the image drawn (ARGB8888), or null for a window.
    SDL_Surface* surface() const { return surface_; }
    // Offscreen: writes the image as a PNG file.
    bool SavePng(const std::string& path, std::string& error) const;

    TextureCache& textures() { return *cache_; }

  private:
    RenderBackend(SDL_Renderer* renderer, SDL_Surface* surface, bool smooth);
    // One SDL drawing call of a frame, worked out before any is made.
    struct Call;
    static DamageRect ClipPixels(const DrawList& list, uint16_t index);
    // Works out the frame's calls and gives them to the damage tracker.
    void Prepare(const DrawList& list);
    bool PrepareQuad(const DrawItem& item, const Rect& clip, Call& call);
    bool PrepareTriangles(const DrawList& list, const DrawItem& item, Call& call);
    uint64_t Key(const Call& call) const;
    // Draws the calls, all of the output or only inside `damage`.
    void DrawCalls(const DamageRect* damage);
    void Issue(const Call& call);

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;  // owned, offscreen only
    std::unique_ptr<TextureCache> cache_;
    std::vector<Call> calls_;
    FrameDamage damage_;
    Tint background_;
    Rect viewport_;
    int wholeDraws_ = 0, partDraws_ = 0;
};
