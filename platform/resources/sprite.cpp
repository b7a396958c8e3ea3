/*
 * Measures a pixel region in world units, dividing by a scale that the constructor keeps above
 * zero.
 */
#include "resources/sprite.h"

Sprite::Sprite(std::string path, std::shared_ptr<Texture> texture, PixelRect rect, Vector2 pivot,
               float pixelsPerUnit)
    : path_(std::move(path)),
      texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : kDefaultPixelsPerUnit) {}

// `texture` is copied, not moved, because the same argument list reads its width and height and
// the evaluation order is unspecified.
Sprite::Sprite(std::string path, std::shared_ptr<Texture> texture, Vector2 pivot, float pixelsPerUnit)
    : Sprite(std::move(path), texture,
             PixelRect{0, 0, texture ? texture->width() : 0, texture ? texture->height() : 0}, pivot,
             pixelsPerUnit) {}

Vector2 Sprite::size() const {
    return {static_cast<float>(rect_.width) / pixelsPerUnit_,
            static_cast<float>(rect_.height) / pixelsPerUnit_};
}

Bounds Sprite::bounds() const {
    const Vector2 s = size();
    // A 200x100 rect at 100 pixels per unit with pivot (0, 0) is 2x1 units, centred at (1, 0.5).
    return Bounds{Vector3{(0.5f - pivot_.x) * s.x, (0.5f - pivot_.y) * s.y, 0}, Vector3{s.x, s.y, 0}};
}
