#pragma once
// RenderBackend: draws a DrawList with SDL's 2D renderer. The same code draws into the desktop window
// and into an offscreen image (SDL's software renderer on an ARGB surface), so that a screenshot shows
// what the window shows.
//
// Textures are taken from a TextureCache of this renderer; drawing a frame clears the output to black
// (the letterbox bars), fills the viewport with the frame's background and draws the items in order,
// each clipped to its clip rectangle.
#include <memory>
#include <string>

#include "render/draw_list.h"
#include "render/render_view.h"
#include "render/texture_cache.h"

struct SDL_Renderer;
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

    void Draw(const DrawList& list);
    // Shows the drawn frame (window).
    void Present();

    // Offscreen: the image drawn (ARGB8888), or null for a window.
    SDL_Surface* surface() const { return surface_; }
    // Offscreen: writes the image as a PNG file.
    bool SavePng(const std::string& path, std::string& error) const;

    TextureCache& textures() { return *cache_; }

  private:
    RenderBackend(SDL_Renderer* renderer, SDL_Surface* surface, bool smooth);
    void DrawQuad(const DrawItem& item, const Rect& clip);
    void DrawTriangles(const DrawList& list, const DrawItem& item);
    bool UseClip(const DrawList& list, uint16_t clip);

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;  // owned, offscreen only
    std::unique_ptr<TextureCache> cache_;
    int clip_ = -1;
};
