#pragma once
// PaintRasterizer: the software renderer behind GL, Graphics and MaterialView (main thread only).
//
// Coverage: a pixel is drawn when its centre lies inside the shape. Rectangles cover the centres c
// with x0 ≤ c < x1 (and likewise in y); triangles follow a tie rule on shared edges, so two triangles
// that share an edge never draw a pixel twice (their rows come from raster's ConvexSpans). Texture
// coordinates (u, t) run 0..1 from the left and from the top row; a fragment samples the nearest texel
// (clamped at the texture's edges).
//
// Scratch buffers live here and only grow, so repeated draws of one size allocate nothing.
//
// Triangles whose vertices all carry one texture coordinate (the painter's vector strokes) read one
// texel per sampler; a draw whose samplers all read constants shades one span of fragments and blends
// that into every row.
//
// A draw whose material reads a single texture (a pen through "Paint") shades that texture once,
// texel by texel, into blend terms, and later draws reuse them while the texture, its revision, the
// material and its revision are the same and no RenderTexture::SetActive call came in between: the
// stamps of one stroke. (Textures are known by address, so one freed and another made at the same
// address with the same revision between two stamps of one drawing block would be mistaken for it.)
#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "core/math.h"
#include "paint/blend_rows.h"
#include "paint/shader.h"
#include "raster/convex_spans.h"
#include "resources/texture.h"

class Material;
struct MaterialState;
class RenderTexture;

// A vertex in a render target's pixels: x from the left, y from the top; u, t as above.
struct PaintVertex {
    float x = 0, y = 0, u = 0, t = 0;
};

class PaintRasterizer {
  public:
    static PaintRasterizer& Instance();

    // The rectangle with corners (x0, y0) and (x1, y1) in pixels, u = 0 at x0 and 1 at x1, t = 0 at
    // y0 and 1 at y1. `mainTexture`, when given, is read as "_MainTex" for this draw only.
    void DrawRect(RenderTexture& target, const Material& material, Texture* mainTexture, float x0, float y0,
                  float x1, float y1);
    // Consecutive triples of vertices are triangles, drawn from both sides.
    void DrawTriangles(RenderTexture& target, const Material& material,
                       std::span<const PaintVertex> vertices);
    void Clear(RenderTexture& target, Color color);
    // Every pixel of `target` from `source` (scaled to fit, nearest texel).
    void Copy(Texture& source, RenderTexture& target);
    // What `material` shows over the whole of `view`, as straight-alpha pixels (MaterialView).
    void Present(const Material& material, RenderTexture& view);
    // The same over `part` of the view alone (the pixels whose texels changed): each pixel as the whole
    // view's Present gives it.
    void Present(const Material& material, RenderTexture& view, const PixelRect& part);

  private:
    enum class Mode { Blend, Present };
    struct Sampler {
        const Texture* texture = nullptr;
        const uint8_t* texels = nullptr;  // top row first; the constant texel when `constant`
        int width = 1, height = 1;
        bool constant = true;
        RenderTexture* target = nullptr;  // the render target read, when the material names one
        std::vector<int32_t> columns, rows;
        bool contiguous = false;  // columns[i + 1] == columns[i] + 1
        std::vector<uint8_t> scratch;
    };
    struct Setup {
        Mode mode = Mode::Blend;
        const MaterialState* state = nullptr;
        const ShaderProgram* program = nullptr;
        uint32_t used = 0;
        TermsRow terms = nullptr;  // null: factors read the pixel, BlendRow
        CombineRow combine = nullptr;
        int cachedSampler = -1;      // >= 0: terms come from the pre-shaded texture of that sampler
        bool constantTerms = false;  // every sampler reads a constant: s_ and f_ hold one span's terms
        bool unpremultiply = false;  // Present of a premultiplied material
    };
    // The single-sampler draws' texture, shaded and turned into terms texel by texel.
    struct PreShaded {
        const Texture* texture = nullptr;
        const uint8_t* texels = nullptr;
        uint64_t textureRevision = 0, materialId = 0, materialRevision = 0, activations = 0;
        int sampler = -1;
        std::vector<uint8_t> s, f;
    };

    bool Prepare(Setup& setup, const Material& material, Texture* mainTexture, Mode mode);
    static void BindSampler(Sampler& sampler, Texture* texture, RenderTexture* target,
                            const std::array<uint8_t, 4>& fallback);
    // Sets setup.cachedSampler when the draw can take its terms from preShaded_ (building it if due).
    void UsePreShaded(Setup& setup, const Material& material, long fragments);
    void BuildPreShaded(const Setup& setup);
    // Sets setup.constantTerms, shading `count` fragments into s_ and f_ once, when every sampler the
    // draw reads gives a constant: all its fragments are then alike.
    void ShadeConstant(Setup& setup, int count);
    // Scratch for spans of `count` fragments; fills the rows of the samplers that read a constant.
    void Reserve(int count, uint32_t used);
    const uint8_t* FetchRow(Sampler& s, int row, int firstColumn, int count);
    void WriteSpan(const Setup& setup, const uint8_t* const texels[kMaxSamplers], uint8_t* pixels, int count);
    // Only the pixels inside `clip` (when given) are drawn; each as the whole rectangle gives it.
    void RectFill(Setup& setup, RenderTexture& target, const Material& material, float x0, float y0, float x1,
                  float y1, const PixelRect* clip = nullptr);
    void Triangle(const Setup& setup, const PaintVertex* v, const ConvexSpans& spans, uint8_t* pixels,
                  int width, int height);

    std::array<Sampler, kMaxSamplers> samplers_;
    std::vector<uint8_t> fragments_, s_, f_;
    std::vector<std::pair<size_t, ConvexSpans>> triangles_;  // first vertex, pixels (turned, see Turned)
    PreShaded preShaded_;
};
