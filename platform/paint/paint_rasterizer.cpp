/*
 * Shades material fragments on the CPU and blends them into render targets row by row. A
 * rectangle, triangle or present call first runs Prepare, which binds the samplers and picks the
 * blend loops; the draw then maps target pixels to their nearest texels and writes between
 * BeginWrite and EndWrite. Rows take the cheapest path open to them: terms shaded once for the
 * whole draw, terms cached per texel across draws, or fragments shaded afresh in WriteSpan.
 * Sampler slots, scratch rows and the cache belong to the one shared instance, so one call must
 * finish before another starts.
 */
#include "paint/paint_rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/log.h"
#include "paint/fixed_point.h"
#include "paint/material.h"
#include "paint/render_texture.h"

namespace {
// Pixel positions are snapped to 1/256 pixel for triangles; coordinates beyond this are clamped.
constexpr int kSubpixelBits = 8;
constexpr int64_t kSubpixel = 1 << kSubpixelBits;
// A coordinate at this limit snaps to 2^28, so Orient's differences stay within 2^29 and its
// products within 2^58, well inside int64_t.
constexpr float kCoordinateLimit = 1 << 20;

// For pixels first..last-1 along one axis: the texel (of `size`) nearest to each pixel centre, where
// coordinate `start` maps to texel edge 0 and `end` to edge `size`. Returns whether it runs +1 a pixel.
bool MapAxis(std::vector<int32_t>& out, int first, int last, double start, double end, int size) {
    // Needs last > first and start != end, which RectFill ensures by leaving early on an empty
    // range. With start > end the scale is negative and the picture is mirrored. Stretching 4
    // texels over 0..8 gives scale 0.5: pixel 3 has centre 3.5, 3.5 × 0.5 = 1.75, texel 1.
    out.resize(size_t(last - first));
    int32_t* map = out.data();
    const int n = last - first;
    const double scale = size / (end - start);
    if (scale == 1.0) {
        // One texel per pixel: offsets are exact, so one floor gives them all.
        const int base = static_cast<int>(std::floor(first + 0.5 - start));
        for (int i = 0; i < n; ++i) map[i] = std::clamp(base + i, 0, size - 1);
        return map[n - 1] - map[0] == n - 1;
    }
    bool contiguous = true;
    for (int i = 0; i < n; ++i) {
        const double p = (first + i + 0.5 - start) * scale;
        int texel = static_cast<int>(p);
        texel -= texel > p;  // floor
        map[i] = std::clamp(texel, 0, size - 1);
        contiguous = contiguous && map[i] == map[0] + i;
    }
    return contiguous;
}

// The pixels first..last-1 whose centres lie in [min(a, b), max(a, b)), clipped to 0..size.
void CoveredRange(float a, float b, int size, int& first, int& last) {
    // Clamping first keeps the casts to int in range however far off the edge lies. With lo 1.5
    // and hi 3.5, ceil(1.0) = 1 and ceil(3.0) = 3, so pixels 1 and 2 are covered and the centre
    // exactly on hi is left to the neighbouring rectangle.
    const float lo = std::clamp(std::min(a, b), -1.0f, size + 1.0f);
    const float hi = std::clamp(std::max(a, b), -1.0f, size + 1.0f);
    first = std::max(0, static_cast<int>(std::ceil(lo - 0.5f)));
    last = std::min(size, static_cast<int>(std::ceil(hi - 0.5f)));
}

// Narrows first..last-1 (indices into `map`, offset by `base`) to the pixels whose texel is in
// [lo, hi); the map is monotonic, so they form one run.
void Narrow(const std::vector<int32_t>& map, int base, int lo, int hi, int& first, int& last) {
    auto inside = [&](int i) {
        const int texel = map[size_t(i - base)];
        return texel >= lo && texel < hi;
    };
    while (first < last && !inside(first)) ++first;
    while (last > first && !inside(last - 1)) --last;
}

// `count` texels of one row of `plane` (RGBA8, `width` wide) at the given columns.
const uint8_t* Fetch(const uint8_t* plane, int width, int row, const int32_t* columns, bool contiguous,
                     int count, uint8_t* scratch) {
    const uint8_t* base = plane + size_t(row) * size_t(width) * 4;
    // A run of neighbouring texels is returned in place, pointing into `plane`, so callers may
    // only read it; otherwise the result is `scratch`, which needs count × 4 bytes.
    if (contiguous) return base + size_t(columns[0]) * 4;
    for (int i = 0; i < count; ++i) std::memcpy(scratch + 4 * i, base + size_t(columns[i]) * 4, 4);
    return scratch;
}

// Unlike Fetch, the indices count texels from the start of the whole plane (row × width + column),
// because the pixels of one triangle row may read different texture rows.
const uint8_t* Gather(const uint8_t* plane, const int32_t* indices, int count, uint8_t* scratch) {
    for (int i = 0; i < count; ++i) std::memcpy(scratch + 4 * i, plane + size_t(indices[i]) * 4, 4);
    return scratch;
}

// Replaces pixels rather than blending them. Alpha 0 is cleared up front because the division
// below would otherwise divide by zero when the cutoff is 0. Colour is divided back with rounding:
// 64 at alpha 128 gives (64 × 255 + 64) / 128 = 128; a colour above its alpha would pass 255 and
// is capped.
void PresentRow(const uint8_t* fragments, uint8_t* pixels, int count, unsigned cutoff, bool unpremultiply) {
    for (int i = 0; i < count; ++i) {
        const uint8_t* f = fragments + 4 * i;
        uint8_t* p = pixels + 4 * i;
        if (f[3] < cutoff || (unpremultiply && f[3] == 0)) {
            std::memset(p, 0, 4);
            continue;
        }
        std::memcpy(p, f, 4);
        if (!unpremultiply) continue;
        for (int c = 0; c < 3; ++c)
            p[c] = static_cast<uint8_t>(std::min(255u, (f[c] * 255u + f[3] / 2u) / f[3]));
    }
}

struct FixedPoint {
    int64_t x, y;
};

FixedPoint Snap(const PaintVertex& v) {
    auto snap = [](float c) {
        return static_cast<int64_t>(
            std::lround(std::clamp(c, -kCoordinateLimit, kCoordinateLimit) * kSubpixel));
    };
    return {snap(v.x), snap(v.y)};
}

// Twice the signed area of a, b, c in squared 1/256 pixels, 0 when they lie on one line. For (0,
// 0), (256, 0), (0, 256), half a pixel, it is 65536; swapping two corners flips the sign, which
// Triangle relies on.
int64_t Orient(FixedPoint a, FixedPoint b, FixedPoint c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// The pixels of a triangle, from ConvexSpans. A pixel centre on an edge that two triangles share
// belongs to the one it is a bottom or right edge of; ConvexSpans gives it to the top or left one,
// which is the same rule for the triangle turned half round about the origin (x, y to -x, -y, pixel i
// to pixel -1 - i): the spans are of that turned triangle. Its corners go in on the 1/256 grid
// already, which ConvexSpans' own rounding keeps, and within its reach, so it cuts nothing. The corners
// are finite; false when the triangle has no area on the grid.
bool Turned(const PaintVertex* v, ConvexSpans& spans) {
    ConvexSpans::Point turned[3];
    for (int k = 0; k < 3; ++k) {
        const FixedPoint p = Snap(v[k]);
        turned[k] = {-double(p.x) / double(kSubpixel), -double(p.y) / double(kSubpixel)};
    }
    return spans.Set(turned, 3);
}

// Whether every vertex has the same texture coordinate.
bool SameTexCoord(std::span<const PaintVertex> vertices) {
    for (const PaintVertex& v : vertices)
        if (v.u != vertices[0].u || v.t != vertices[0].t) return false;
    return true;
}

bool Finite(std::span<const PaintVertex> triangle) {
    for (const PaintVertex& v : triangle)
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.u) || !std::isfinite(v.t))
            return false;
    return true;
}
}  // namespace

PaintRasterizer& PaintRasterizer::Instance() {
    static PaintRasterizer rasterizer;
    return rasterizer;
}

// Points the slot at borrowed memory: the texture's pixels, or the shader property's default
// texel, which acts as a 1 × 1 image. Either must stay where it is until the draw ends. A missing
// or empty texture counts as constant, so the mapping and cache steps pass it by.
void PaintRasterizer::BindSampler(Sampler& s, Texture* texture, RenderTexture* target,
                                  const std::array<uint8_t, 4>& fallback) {
    if (texture && texture->width() > 0 && texture->height() > 0) {
        s.texture = texture;
        s.texels = texture->pixels().data();
        s.width = texture->width();
        s.height = texture->height();
        s.constant = false;
        s.target = target;
    } else {
        s.texture = nullptr;
        s.texels = fallback.data();
        s.width = s.height = 1;
        s.constant = true;
        s.target = nullptr;
    }
}

// Fills in what the rest of the draw reads; false means there is nothing to draw. `setup` keeps
// pointers into the material and its shader, so neither may change during the draw.
bool PaintRasterizer::Prepare(Setup& setup, const Material& material, Texture* mainTexture, Mode mode) {
    const MaterialState& state = material.state();
    if (!state.drawable) return false;
    if (mode == Mode::Blend && state.cutoff > 255) return false;  // every fragment would be discarded
    const Shader& shader = *material.shader();
    const ShaderProgram& program = shader.program();
    setup.mode = mode;
    setup.state = &state;
    setup.program = &program;
    setup.used = state.constants.samplers & ((1u << program.samplers.size()) - 1);
    setup.cachedSampler = -1;
    for (size_t k = 0; k < program.samplers.size(); ++k) {
        if (!(setup.used & (1u << k))) continue;
        const std::string& name = program.samplers[k];
        const ShaderProperty& declared = *shader.FindProperty(name);
        // The override is bound without a render target, so RectFill cannot narrow the draw to a
        // painted part for this sampler.
        if (mainTexture && name == "_MainTex")
            BindSampler(samplers_[k], mainTexture, nullptr, declared.defaultTexel);
        else
            BindSampler(samplers_[k], material.GetTexture(name), material.GetRenderTexture(name),
                        declared.defaultTexel);
    }
    setup.terms = SelectTermsRow(state.source, state.destination);
    setup.combine = SelectCombineRow(state.destination, state.cutoff);
    setup.unpremultiply =
        state.source == BlendFactor::One && state.destination == BlendFactor::OneMinusSrcAlpha;
    return true;
}

// Buffers only grow, so a draw no wider than an earlier one allocates nothing here. A constant
// sampler has its one texel repeated `count` times, which lets fragment functions read a full row
// from it like from any other; so this must run after samplers are made constant and before their
// rows are shaded.
void PaintRasterizer::Reserve(int count, uint32_t used) {
    const size_t bytes = size_t(count) * 4;
    for (std::vector<uint8_t>* v : {&fragments_, &s_, &f_})
        if (v->size() < bytes) v->resize(bytes);
    for (int k = 0; k < kMaxSamplers; ++k) {
        if (!(used & (1u << k))) continue;
        Sampler& s = samplers_[size_t(k)];
        if (s.scratch.size() < bytes) s.scratch.resize(bytes);
        if (!s.constant) continue;
        for (int i = 0; i < count; ++i) std::memcpy(s.scratch.data() + 4 * i, s.texels, 4);
    }
}

// Switches the draw to terms computed once per texel, kept from an earlier draw where possible.
// Only a fragment that depends on a single texel can be stored that way, hence exactly one
// sampler, and blend factors that read the pixel rule it out.
void PaintRasterizer::UsePreShaded(Setup& setup, const Material& material, long fragments) {
    if (setup.mode != Mode::Blend || !setup.terms || __builtin_popcount(setup.used) != 1) return;
    const int k = __builtin_ctz(setup.used);
    const Sampler& s = samplers_[size_t(k)];
    if (s.constant) return;
    PreShaded& p = preShaded_;
    // The terms also depend on the material's constants and blend pair, hence its id and revision
    // in the key; a changed texture revision or activation count discards them as well.
    const bool valid = p.texture == s.texture && p.texels == s.texels && p.sampler == k &&
                       p.textureRevision == s.texture->revision() && p.materialId == material.id() &&
                       p.materialRevision == material.revision() &&
                       p.activations == RenderTexture::activations();
    // A 64 × 64 texture has 4096 texels, so it is shaded only for a draw of at least 1024
    // fragments; once stored, smaller draws use it too while the key holds.
    if (!valid) {
        // Worth it when the texture is not much larger than what this draw covers.
        if (long(s.width) * s.height > 4 * fragments) return;
        BuildPreShaded(setup);
        p.texture = s.texture;
        p.texels = s.texels;
        p.sampler = k;
        p.textureRevision = s.texture->revision();
        p.materialId = material.id();
        p.materialRevision = material.revision();
        p.activations = RenderTexture::activations();
    }
    setup.cachedSampler = k;
}

void PaintRasterizer::BuildPreShaded(const Setup& setup) {
    const int k = __builtin_ctz(setup.used);
    const Sampler& s = samplers_[size_t(k)];
    const size_t row = size_t(s.width) * 4;
    preShaded_.s.resize(row * size_t(s.height));
    preShaded_.f.resize(row * size_t(s.height));
    if (fragments_.size() < row) fragments_.resize(row);
    const uint8_t* texels[kMaxSamplers] = {};
    for (int y = 0; y < s.height; ++y) {
        texels[k] = s.texels + row * size_t(y);
        setup.program->fragment(setup.state->constants, texels, fragments_.data(), s.width);
        setup.terms(fragments_.data(), preShaded_.s.data() + row * size_t(y),
                    preShaded_.f.data() + row * size_t(y), s.width, setup.state->cutoff);
    }
}

// When no used sampler varies, every fragment of the draw gets the same terms, so one row as wide
// as the widest span serves all rows. s_ and f_ must then stay untouched until the last triangle,
// which Triangle ensures by combining and returning before its other paths.
void PaintRasterizer::ShadeConstant(Setup& setup, int count) {
    if (setup.mode != Mode::Blend || !setup.terms) return;
    for (int k = 0; k < kMaxSamplers; ++k)
        if ((setup.used & (1u << k)) && !samplers_[size_t(k)].constant) return;
    const uint8_t* texels[kMaxSamplers] = {};
    for (int k = 0; k < kMaxSamplers; ++k)
        if (setup.used & (1u << k)) texels[k] = samplers_[size_t(k)].scratch.data();
    setup.program->fragment(setup.state->constants, texels, fragments_.data(), count);
    setup.terms(fragments_.data(), s_.data(), f_.data(), count, setup.state->cutoff);
    setup.constantTerms = true;
}

const uint8_t* PaintRasterizer::FetchRow(Sampler& s, int row, int firstColumn, int count) {
    if (s.constant) return s.scratch.data();
    return Fetch(s.texels, s.width, s.rows[size_t(row)], s.columns.data() + firstColumn, s.contiguous, count,
                 s.scratch.data());
}

void PaintRasterizer::WriteSpan(const Setup& setup, const uint8_t* const texels[kMaxSamplers],
                                uint8_t* pixels, int count) {
    const MaterialState& state = *setup.state;
    setup.program->fragment(state.constants, texels, fragments_.data(), count);
    if (setup.mode == Mode::Present) {
        PresentRow(fragments_.data(), pixels, count, state.cutoff, setup.unpremultiply);
    } else if (!setup.terms) {
        BlendRow(fragments_.data(), pixels, count, state.source, state.destination, state.cutoff);
    } else {
        setup.terms(fragments_.data(), s_.data(), f_.data(), count, state.cutoff);
        setup.combine(s_.data(), f_.data(), pixels, count);
    }
}

// Narrows the rectangle step by step: covered pixel centres, the clip, then the part where alpha
// samplers can be non-zero. The maps are built for i0..i1 and j0..j1 and keep those origins while
// ia..ib and ja..jb shrink, so later lookups subtract i0 and j0.
void PaintRasterizer::RectFill(Setup& setup, RenderTexture& target, const Material& material, float x0,
                               float y0, float x1, float y1, const PixelRect* clip) {
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) return;
    const int width = target.width(), height = target.height();
    int i0, i1, j0, j1;
    CoveredRange(x0, x1, width, i0, i1);
    CoveredRange(y0, y1, height, j0, j1);
    if (clip) {
        // Pixels map to texels by their own positions, so a cut leaves the others' values alone.
        i0 = std::max(i0, clip->x), i1 = std::min(i1, clip->x + clip->width);
        j0 = std::max(j0, clip->y), j1 = std::min(j1, clip->y + clip->height);
    }
    if (i0 >= i1 || j0 >= j1) return;

    const uint32_t used = setup.used;
    int ia = i0, ib = i1, ja = j0, jb = j1;
    for (int k = 0; k < kMaxSamplers; ++k) {
        Sampler& s = samplers_[size_t(k)];
        if (!(used & (1u << k)) || s.constant) continue;
        s.contiguous = MapAxis(s.columns, i0, i1, x0, x1, s.width);
        MapAxis(s.rows, j0, j1, y0, y1, s.height);
        // Fragments whose alpha is zero are discarded (cutoff above 0): skip what such a sampler reads
        // from the untouched part of a render target.
        PixelRect reached;
        // At cutoff 0 a transparent fragment still counts, for example by replacing the pixel
        // under One and Zero, so nothing may be skipped. In Present the skipped pixels were
        // cleared beforehand.
        if (setup.state->cutoff == 0 || !(setup.program->alphaSamplers & (1u << k)) || !s.target ||
            !s.target->AlphaZeroOutside(reached))
            continue;
        // Each sampler narrows what the previous ones left, ending with the overlap of their
        // reaches. At one texel per pixel, columns 10..50 cut by a reach of 20..90 and then one of
        // 0..40 leave 20..40.
        Narrow(s.columns, i0, reached.x, reached.x + reached.width, ia, ib);
        Narrow(s.rows, j0, reached.y, reached.y + reached.height, ja, jb);
    }
    if (ia >= ib || ja >= jb) return;

    const int count = ib - ia;
    Reserve(count, used);
    UsePreShaded(setup, material, long(count) * (jb - ja));
    const int column = ia - i0;
    uint8_t* pixels = target.BeginWrite({ia, ja, count, jb - ja});
    const size_t stride = size_t(width) * 4;
    const uint8_t* texels[kMaxSamplers] = {};
    for (int j = ja; j < jb; ++j) {
        uint8_t* row = pixels + size_t(j) * stride + size_t(ia) * 4;
        if (setup.cachedSampler >= 0) {
            const Sampler& s = samplers_[size_t(setup.cachedSampler)];
            const int texelRow = s.rows[size_t(j - j0)];
            const int32_t* columns = s.columns.data() + column;
            const uint8_t* sTerms =
                Fetch(preShaded_.s.data(), s.width, texelRow, columns, s.contiguous, count, s_.data());
            const uint8_t* fTerms =
                Fetch(preShaded_.f.data(), s.width, texelRow, columns, s.contiguous, count, f_.data());
            setup.combine(sTerms, fTerms, row, count);
            continue;
        }
        for (int k = 0; k < kMaxSamplers; ++k)
            if (used & (1u << k)) texels[k] = FetchRow(samplers_[size_t(k)], j - j0, column, count);
        WriteSpan(setup, texels, row, count);
    }
    target.EndWrite();
}

void PaintRasterizer::DrawRect(RenderTexture& target, const Material& material, Texture* mainTexture,
                               float x0, float y0, float x1, float y1) {
    Setup setup;
    if (!Prepare(setup, material, mainTexture, Mode::Blend)) return;
    RectFill(setup, target, material, x0, y0, x1, y1);
}

void PaintRasterizer::Present(const Material& material, RenderTexture& view) {
    // Done before Prepare, so a material that cannot be drawn leaves an empty view and the pixels
    // RectFill skips are transparent.
    view.Fill({0, 0, 0, 0});
    Setup setup;
    if (!Prepare(setup, material, nullptr, Mode::Present)) return;
    RectFill(setup, view, material, 0, 0, float(view.width()), float(view.height()));
}

void PaintRasterizer::Present(const Material& material, RenderTexture& view, const PixelRect& part) {
    const PixelRect cut = part.Intersection({0, 0, view.width(), view.height()});
    if (cut.empty()) return;
    // Cleared first, as the whole view is: what the material discards or does not reach stays clear.
    view.ClearPart(cut);
    Setup setup;
    if (!Prepare(setup, material, nullptr, Mode::Present)) return;
    // The rectangle stays that of the whole view and the cut goes in as a clip, so the part gets
    // the same texels as a full redraw.
    RectFill(setup, view, material, 0, 0, float(view.width()), float(view.height()), &cut);
}

// Works in two passes: the first drops unusable triangles and gathers the spans and their joint
// bounding box, the second draws. BeginWrite needs the box before any pixel is written, and the
// scratch rows are sized by its width.
void PaintRasterizer::DrawTriangles(RenderTexture& target, const Material& material,
                                    std::span<const PaintVertex> vertices) {
    Setup setup;
    if (!Prepare(setup, material, nullptr, Mode::Blend)) return;
    const int width = target.width(), height = target.height();
    // The pixels any triangle may reach, clipped to the target.
    int bx0 = width, by0 = height, bx1 = 0, by1 = 0;
    triangles_.clear();
    for (size_t i = 0; i + 3 <= vertices.size(); i += 3) {
        ConvexSpans spans;
        if (!Finite(vertices.subspan(i, 3)) || !Turned(&vertices[i], spans)) continue;
        // The spans are those of the turned triangle, so negating swaps the sides: turned left -5
        // and right -2 become x0 = 2 and x1 = 5.
        const int x0 = int(std::clamp<int64_t>(-spans.right(), 0, width));
        const int x1 = int(std::clamp<int64_t>(-spans.left(), 0, width));
        const int y0 = int(std::clamp<int64_t>(-spans.bottom(), 0, height));
        const int y1 = int(std::clamp<int64_t>(-spans.top(), 0, height));
        if (x0 >= x1 || y0 >= y1) continue;
        bx0 = std::min(bx0, x0), bx1 = std::max(bx1, x1), by0 = std::min(by0, y0), by1 = std::max(by1, y1);
        triangles_.emplace_back(i, spans);
    }
    if (bx0 >= bx1 || by0 >= by1) return;
    // One texture coordinate for the whole draw (a pen's centre): each sampler reads one texel.
    if (SameTexCoord(vertices))
        for (int k = 0; k < kMaxSamplers; ++k) {
            Sampler& s = samplers_[size_t(k)];
            if (!(setup.used & (1u << k)) || s.constant) continue;
            const int tx = std::clamp(static_cast<int>(std::floor(vertices[0].u * s.width)), 0, s.width - 1);
            const int ty =
                std::clamp(static_cast<int>(std::floor(vertices[0].t * s.height)), 0, s.height - 1);
            // Moving the pointer to the one texel and marking the sampler constant makes Reserve
            // repeat it along the row. With width 16, column 3 and row 2 the step is (2 × 16 + 3)
            // × 4 = 140 bytes.
            s.texels += (size_t(ty) * size_t(s.width) + size_t(tx)) * 4;
            s.constant = true;
        }
    const int widest = bx1 - bx0;
    Reserve(widest, setup.used);
    for (Sampler& s : samplers_)
        if (s.columns.size() < size_t(widest)) s.columns.resize(size_t(widest));
    UsePreShaded(setup, material, long(widest) * (by1 - by0));
    ShadeConstant(setup, widest);
    uint8_t* pixels = target.BeginWrite({bx0, by0, bx1 - bx0, by1 - by0});
    // Triangles blend in the order given, and a pixel inside two of them is blended twice; a pixel
    // centre on a shared edge goes to one triangle only, so the seam between neighbours is not
    // blended twice.
    for (const auto& [first, spans] : triangles_)
        Triangle(setup, &vertices[first], spans, pixels, width, height);
    target.EndWrite();
}

void PaintRasterizer::Triangle(const Setup& setup, const PaintVertex* v, const ConvexSpans& spans,
                               uint8_t* pixels, int width, int height) {
    FixedPoint p[3] = {Snap(v[0]), Snap(v[1]), Snap(v[2])};
    int order[3] = {0, 1, 2};
    int64_t area = Orient(p[0], p[1], p[2]);  // not 0: ConvexSpans found an area
    if (area < 0) {                           // both sides are drawn: turn it round
        std::swap(p[1], p[2]);
        std::swap(order[1], order[2]);
        area = -area;
    }
    // Edge k lies opposite vertex k; its function is positive inside.
    const FixedPoint a[3] = {p[1], p[2], p[0]}, b[3] = {p[2], p[0], p[1]};
    const double inverseArea = 1.0 / double(area);
    const PaintVertex& va = v[order[0]];
    const PaintVertex& vb = v[order[1]];
    const PaintVertex& vc = v[order[2]];
    const size_t stride = size_t(width) * 4;
    const uint8_t* texels[kMaxSamplers] = {};

    spans.ForEachRow({-width, -height, 0, 0}, [&](int turnedY, int turnedBegin, int turnedEnd) {
        // Undoes the half turn: a turned run -5..-2 holds pixels -5, -4 and -3, which are target
        // pixels 4, 3 and 2, so first = 2 and count = 3.
        const int y = -1 - turnedY, first = -turnedEnd, count = turnedEnd - turnedBegin;
        const int64_t centreY = int64_t(y) * kSubpixel + kSubpixel / 2;
        uint8_t* row = pixels + size_t(y) * stride + size_t(first) * 4;
        if (setup.constantTerms) {
            setup.combine(s_.data(), f_.data(), row, count);
            return;
        }
        // Texel index per fragment and sampler, from the barycentric weights at each pixel centre.
        for (int k = 0; k < kMaxSamplers; ++k) {
            Sampler& s = samplers_[size_t(k)];
            if (!(setup.used & (1u << k)) || s.constant) continue;
            for (int i = 0; i < count; ++i) {
                const FixedPoint c{int64_t(first + i) * kSubpixel + kSubpixel / 2, centreY};
                // Each weight is the area opposite its vertex over the whole area: 1 at that
                // vertex, 0 on the edge opposite. The third is the remainder, so they add up to 1.
                const double l0 = double(Orient(a[0], b[0], c)) * inverseArea;
                const double l1 = double(Orient(a[1], b[1], c)) * inverseArea;
                const double l2 = 1.0 - l0 - l1;
                const double u = l0 * va.u + l1 * vb.u + l2 * vc.u;
                const double t = l0 * va.t + l1 * vb.t + l2 * vc.t;
                const int tx = std::clamp(static_cast<int>(std::floor(u * s.width)), 0, s.width - 1);
                const int ty = std::clamp(static_cast<int>(std::floor(t * s.height)), 0, s.height - 1);
                s.columns[size_t(i)] = ty * s.width + tx;
            }
        }
        if (setup.cachedSampler >= 0) {
            const Sampler& s = samplers_[size_t(setup.cachedSampler)];
            setup.combine(Gather(preShaded_.s.data(), s.columns.data(), count, s_.data()),
                          Gather(preShaded_.f.data(), s.columns.data(), count, f_.data()), row, count);
            return;
        }
        for (int k = 0; k < kMaxSamplers; ++k) {
            if (!(setup.used & (1u << k))) continue;
            Sampler& s = samplers_[size_t(k)];
            texels[k] =
                s.constant ? s.scratch.data() : Gather(s.texels, s.columns.data(), count, s.scratch.data());
        }
        WriteSpan(setup, texels, row, count);
    });
}

void PaintRasterizer::Clear(RenderTexture& target, Color color) {
    target.Fill({ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)});
}

void PaintRasterizer::Copy(Texture& source, RenderTexture& target) {
    if (source.width() <= 0 || source.height() <= 0) {
        Debug::LogError("Graphics::Blit: source texture \"" + source.path() + "\" is empty; nothing copied");
        return;
    }
    // Copying a target's texture onto itself would change nothing, and the memcpy below needs
    // areas that do not overlap.
    if (&source == target.texture().get()) return;
    const int width = target.width(), height = target.height();
    const uint8_t* src = source.pixels().data();
    uint8_t* dst = target.BeginWrite({0, 0, width, height});
    if (source.width() == width && source.height() == height) {
        std::memcpy(dst, src, size_t(width) * size_t(height) * 4);
    } else {
        // Borrowed as scratch: a draw rebuilds the maps it reads, so nothing is lost.
        std::vector<int32_t>& columns = samplers_[0].columns;
        std::vector<int32_t>& rows = samplers_[0].rows;
        MapAxis(columns, 0, width, 0, width, source.width());
        MapAxis(rows, 0, height, 0, height, source.height());
        // Contiguous is passed as false so that Fetch copies, with the target row as its scratch;
        // otherwise it could return a pointer into the source and write nothing.
        for (int y = 0; y < height; ++y)
            Fetch(src, source.width(), rows[size_t(y)], columns.data(), false, width,
                  dst + size_t(y) * size_t(width) * 4);
    }
    target.EndWrite();
}
