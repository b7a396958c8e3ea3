#pragma once
// PaintCanvas: the render target a painter on a node paints into, readable from outside the game code
// (the scenario player's `canvas` query) without knowing the painter's type. A painter registers itself
// as the source of its object; the registry forgets it when it unregisters (at the latest when it is
// destroyed).
#include <cstdint>
#include <string>

class GameObject;
class RenderTexture;

class PaintCanvasSource {
  public:
    // The render target painted into; null while there is none (before initialisation).
    virtual const RenderTexture* paintCanvasTarget() const = 0;

  protected:
    ~PaintCanvasSource() = default;
};

class PaintCanvas {
  public:
    // Registering a source again (for the same or another object) moves it; a null owner or source is
    // ignored.
    static void Register(const GameObject* owner, const PaintCanvasSource* source);
    static void Unregister(const PaintCanvasSource* source);
    // The earliest registered source of `owner`, or null.
    static const PaintCanvasSource* Find(const GameObject* owner);

    // Pixels whose alpha is above 0.
    static int PaintedPixels(const RenderTexture& target);
    // FNV-1a 64 of the RGBA bytes, top row first, as 16 lowercase hex digits.
    static std::string Hash(const RenderTexture& target);
};
