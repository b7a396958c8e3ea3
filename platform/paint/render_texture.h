#pragma once
// RenderTexture: an off-screen RGBA8 picture that draws write into.
//
// Pixels are stored top row first, like Texture; pixel (x, y) counts from the top-left corner. The
// storage is a Texture (texture()), so anything that shows textures can show a render target; its
// revision() goes up with every change, so a presenter uploads it again only when it changed. For
// showing it through a material (tint, alpha, a scribble mask), see MaterialView.
//
// Draws, clears and blits go to the active render target (SetActive), and only write the pixels they
// cover. A target also remembers the rectangle that draws reached since its last clear: outside it the
// pixels are still the clear colour, which lets clears and mask-driven draws skip untouched parts. While
// that colour is transparent the texture carries the rectangle (Texture::transparentOutside), so a
// presenter draws only the drawn part.
#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "resources/texture.h"

class RenderTexture {
  public:
    static constexpr int kMaxSize = 8192;

    // Transparent black. Sizes outside 1..kMaxSize are logged and clamped into that range.
    RenderTexture(int width, int height);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // New storage of that size, transparent black (the old pixels are dropped); same size: nothing.
    void Resize(int width, int height);

    // The pixels as a texture. It is replaced by Resize; a holder of the render target reads it anew.
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // RGBA8, width × height × 4 bytes, top row first.
    std::span<const uint8_t> pixels() const { return texture_->pixels(); }
    // Goes up with every draw that reaches the target's pixels, every clear that changes them and
    // every Resize; never on a draw that misses the target (clipped away, or discarded as a whole by
    // its cutoff or by reading only untouched parts of a stroke mask) or on a clear that changes
    // nothing.
    uint64_t revision() const { return revision_; }

    // The target that draws, GL::Clear and GL immediate mode write to; null for none.
    static RenderTexture* active();
    static void SetActive(RenderTexture* target);
    // Goes up with every SetActive call (draw-to-draw caches live only between two of them).
    static uint64_t activations();

  private:
    // Tells the texture where its transparent outside begins (nothing when the clear colour is not
    // transparent).
    void PublishReach() const;
    friend class PaintRasterizer;

    void Allocate(int width, int height);
    // Treats pixel edits made through texture() behind the renderer's back as changes everywhere.
    void Sync() const;
    // Writable pixels for a draw that touches `rect` (already clipped): marks it, bumps the revision.
    uint8_t* BeginWrite(const PixelRect& rect);
    void EndWrite();
    // Fills with one RGBA8 colour; false when the target already was exactly that (no change).
    bool Fill(const std::array<uint8_t, 4>& rgba);
    // Makes `part` (already clipped) transparent black. While the clear colour is transparent only the
    // drawn part needs it, and the drawn part does not grow.
    void ClearPart(const PixelRect& part);
    // True when every pixel outside `reached` has alpha 0; `reached` then is that rectangle.
    bool AlphaZeroOutside(PixelRect& reached) const;

    int width_ = 0;
    int height_ = 0;
    std::shared_ptr<Texture> texture_;
    uint64_t revision_ = 0;
    mutable PixelRect reached_{};  // drawn-into area since the last fill; empty when width is 0
    std::array<uint8_t, 4> fill_{0, 0, 0, 0};
    mutable uint64_t textureRevision_ = 0;
};
