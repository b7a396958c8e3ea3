#pragma once
// DrawList: everything one frame draws, in output pixels, in the order it is drawn.
//
// World items (sprites, particles) are drawn first, by sorting layer, then sorting order, then in the
// order they were added (the hierarchy order of their nodes); the overlay items (the UI) follow in the
// order they were added. Every item is clipped to one of the list's clip rectangles; clip 0 is the
// viewport, so nothing is drawn over the letterbox bars.
//
// The list keeps its storage from frame to frame: Begin empties it without freeing anything.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/math.h"
#include "drawing/render_view.h"
#include "resources/texture.h"

// A corner of a textured triangle: output pixels, tint, and texture coordinates (0 to 1 across the whole
// texture).
struct DrawVertex {
    float x = 0, y = 0;
    uint8_t r = 255, g = 255, b = 255, a = 255;
    float u = 0, v = 0;
};

// A tint as 8-bit channels.
struct Tint {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    static Tint Of(Color c, float alpha = 1.0f);
};

struct DrawItem {
    enum class Kind : uint8_t { Quad, Triangles };
    Kind kind = Kind::Quad;
    // The texture, owned by a sprite or a cache and alive for the frame; null draws plain white (tinted).
    const std::shared_ptr<Texture>* texture = nullptr;
    Tint tint;
    bool additive = false;  // adds light to what is below instead of covering it
    uint16_t clip = 0;
    // Quad: the texture region drawn into `dest`, turned by `angle` degrees clockwise about `pivot`
    // (relative to dest's top-left corner), mirrored within `dest` by the flips.
    PixelRect source;
    Rect dest;
    Vector2 pivot;
    float angle = 0;
    bool flipX = false, flipY = false;
    // Triangles: `count` vertices from `first` in the list's vertices, three per triangle.
    uint32_t first = 0, count = 0;
};

class DrawList {
  public:
    // Empties the list for a frame drawn into `view`, cleared to `background` inside the viewport.
    void Begin(const RenderView& view, Color background);

    const RenderView& view() const { return view_; }
    Color background() const { return background_; }

    void AddWorld(const DrawItem& item, int sortingLayer, int sortingOrder);
    void AddOverlay(const DrawItem& item);

    // A clip rectangle: `rect` cut to clip `inside`. Returns its index for DrawItem::clip.
    uint16_t AddClip(Rect rect, uint16_t inside = 0);
    const Rect& clip(uint16_t index) const { return clips_[index]; }

    // Room for `n` vertices; `first` receives the index of the first. The pointer is valid until the
    // next call.
    DrawVertex* AddVertices(uint32_t n, uint32_t& first);
    const std::vector<DrawVertex>& vertices() const { return vertices_; }

    // Puts the world items in drawing order (call once, after adding).
    void Sort();
    // Visits every item in drawing order.
    template <class Visit>
    void ForEach(Visit visit) const {
        for (const Keyed& k : world_) visit(k.item);
        for (const DrawItem& item : overlay_) visit(item);
    }
    size_t size() const { return world_.size() + overlay_.size(); }

    // A hash of everything the list draws (items in order, their textures and texture revisions,
    // clips, vertices, background, output size): equal lists give equal fingerprints, and a list
    // that would draw differently almost surely a different one (see core/redraw.h).
    uint64_t Fingerprint() const;

  private:
    struct Keyed {
        uint64_t key;
        DrawItem item;
    };
    RenderView view_;
    Color background_;
    std::vector<Keyed> world_;
    std::vector<DrawItem> overlay_;
    std::vector<Rect> clips_;
    std::vector<DrawVertex> vertices_;
};
