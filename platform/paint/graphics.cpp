/*
 * Checks the arguments and hands rectangles to PaintRasterizer in target pixels. DrawTexture takes
 * its target from RenderTexture::active() and its position from GL's projection, while the Blit
 * forms work on the destination they are given. The material is passed along directly, so no
 * Material::SetPass is needed first.
 */
#include "paint/graphics.h"

#include "core/log.h"
#include "paint/gl.h"
#include "paint/material.h"
#include "paint/paint_rasterizer.h"
#include "paint/render_texture.h"

void Graphics::DrawTexture(Rect screenRect, Texture* texture, Material* material) {
    RenderTexture* target = RenderTexture::active();
    if (!target) {
        Debug::LogError("Graphics::DrawTexture: no render target is active; nothing drawn");
        return;
    }
    if (!material) {
        Debug::LogError("Graphics::DrawTexture: no material given; nothing drawn");
        return;
    }
    // Two opposite corners are enough because the projection only scales and shifts each axis.
    // They are not sorted: a projection that flips an axis can put `a` to the right of or below
    // `b`.
    const Projection& p = GL::projection();
    const Vector2 a = p.ToPixels(screenRect.xMin(), screenRect.yMin(), target->width(), target->height());
    const Vector2 b = p.ToPixels(screenRect.xMax(), screenRect.yMax(), target->width(), target->height());
    PaintRasterizer::Instance().DrawRect(*target, *material, texture, a.x, a.y, b.x, b.y);
}

void Graphics::Blit(Texture* source, RenderTexture* dest) {
    if (!source || !dest) {
        Debug::LogError("Graphics::Blit: no source texture or no destination; nothing copied");
        return;
    }
    PaintRasterizer::Instance().Copy(*source, *dest);
}

void Graphics::Blit(Texture* source, RenderTexture* dest, Material* material) {
    // A null source is let through, unlike in the plain copy, since the material can supply its
    // own texture.
    if (!dest || !material) {
        Debug::LogError("Graphics::Blit: no destination or no material; nothing drawn");
        return;
    }
    PaintRasterizer::Instance().DrawRect(*dest, *material, source, 0, 0, float(dest->width()),
                                         float(dest->height()));
}
