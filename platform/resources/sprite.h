#pragma once
// Sprite: a region of a texture placed around a pivot, measured in world units through its pixels per
// unit.
#include <memory>
#include <string>

#include "core/math.h"
#include "resources/bounds.h"
#include "resources/texture.h"

class Sprite {
  public:
    static constexpr float kDefaultPixelsPerUnit = 100.0f;

    // `rect` is the region of `texture` it shows (top-left origin, see PixelRect); `pivot` is normalised
    // within the rect from its bottom-left corner ((0.5, 0.5) is the centre); a pixelsPerUnit of zero or
    // less is replaced by the default.
    Sprite(std::string path, std::shared_ptr<Texture> texture, PixelRect rect, Vector2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = kDefaultPixelsPerUnit);
    // The whole texture.
    Sprite(std::string path, std::shared_ptr<Texture> texture, Vector2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = kDefaultPixelsPerUnit);

    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    // The resource path it was loaded by ("" for sprites made by code without a name).
    const std::string& path() const { return path_; }
    Texture* texture() const { return texture_.get(); }
    const std::shared_ptr<Texture>& sharedTexture() const { return texture_; }
    PixelRect rect() const { return rect_; }
    Vector2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }

    // Size in world units (rect size / pixels per unit).
    Vector2 size() const;
    // The box it covers in its own local units: `center` is the rect's centre relative to the pivot,
    // `size` its size (z is 0).
    Bounds bounds() const;

  private:
    std::string path_;
    std::shared_ptr<Texture> texture_;
    PixelRect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
};
