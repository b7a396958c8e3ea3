#pragma once
// Graphics: textured rectangles and copies into render targets.
#include "core/rect.h"

class Material;
class RenderTexture;
class Texture;

class Graphics {
  public:
    // Draws `material` over `screenRect` (drawing coordinates, through GL's projection) into the
    // active render target, with `texture` read as the material's "_MainTex" for this draw (null: the
    // material's own). The texture's top row lies along the rectangle's y edge, so under the painter's
    // projection (top 0) pictures land upright. Only the covered pixels are touched. Logged and
    // skipped without an active target or material.
    static void DrawTexture(Rect screenRect, Texture* texture, Material* material);
    // Copies `source` into the whole of `dest` (scaled to fit, nearest texel), upright.
    static void Blit(Texture* source, RenderTexture* dest);
    // Draws `material` over the whole of `dest` with `source` as "_MainTex", blended and cut off as
    // the material says.
    static void Blit(Texture* source, RenderTexture* dest, Material* material);
    // Neither Blit uses or changes the active render target or the projection.
};
