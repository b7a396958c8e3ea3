/*
 * Keeps one shared drawing state and turns the vertices given between Begin and End into
 * pixel-space triangles for PaintRasterizer. Each vertex is projected at the moment it is given,
 * while the render target, its size and the pass material are looked up when End runs, so those
 * may still change after Begin. Material::SetPass stores its material in the same state, and the
 * material's destructor takes it out again. Calls that come out of order are logged.
 */
#include "paint/gl.h"

#include "core/log.h"
#include "paint/paint_rasterizer.h"
#include "paint/render_texture.h"

namespace {
// A vertex after projection but before scaling to the target: −1 to 1 spans the target on both
// axes, with y = 1 at its top edge. Positions outside that range are kept as they are.
struct ClipVertex {
    float x, y, u, v;
};

// `pass` is borrowed from its owner. u and v are not reset by Begin or End, so the last texture
// coordinate carries over into the next batch. Both vectors are cleared rather than replaced,
// which keeps their memory for later batches.
struct ImmediateState {
    Projection projection;
    std::vector<Projection> saved;
    const Material* pass = nullptr;
    bool inside = false;
    GL::Mode mode = GL::Triangles;
    float u = 0, v = 0;
    std::vector<ClipVertex> vertices;
    std::vector<PaintVertex> triangles;
};

ImmediateState& State() {
    static ImmediateState state;
    return state;
}

// On a 200 × 100 target the clip point (0, 0.5) becomes pixel position (100, 25), and v = 1
// becomes t = 0, the top row.
void AddTriangle(std::vector<PaintVertex>& out, const std::vector<ClipVertex>& in, size_t a, size_t b,
                 size_t c, int width, int height) {
    for (size_t i : {a, b, c}) {
        const ClipVertex& cv = in[i];
        // Clip coordinates to pixels (y from the top); texture v upwards to t from the top row.
        out.push_back({(cv.x + 1) * 0.5f * float(width), (1 - cv.y) * 0.5f * float(height), cv.u, 1 - cv.v});
    }
}
}  // namespace

void GL::PushMatrix() {
    ImmediateState& s = State();
    if (s.saved.size() >= size_t(kMaxPushedMatrices)) {
        Debug::LogError("GL::PushMatrix: more than " + std::to_string(kMaxPushedMatrices) +
                        " projections saved (a PopMatrix is missing); not saved");
        return;
    }
    s.saved.push_back(s.projection);
}

void GL::PopMatrix() {
    ImmediateState& s = State();
    if (s.saved.empty()) {
        Debug::LogError("GL::PopMatrix: no projection was saved by PushMatrix; projection unchanged");
        return;
    }
    s.projection = s.saved.back();
    s.saved.pop_back();
}

void GL::LoadPixelMatrix(float left, float right, float bottom, float top) {
    if (!(left != right) || !(bottom != top)) {
        Debug::LogError("GL::LoadPixelMatrix: empty range (" + std::to_string(left) + ", " +
                        std::to_string(right) + ", " + std::to_string(bottom) + ", " + std::to_string(top) +
                        "); projection unchanged");
        return;
    }
    State().projection = Projection::Pixel(left, right, bottom, top);
}

const Projection& GL::projection() {
    return State().projection;
}

int GL::pushedMatrices() {
    return static_cast<int>(State().saved.size());
}

void GL::Begin(Mode mode) {
    ImmediateState& s = State();
    if (s.inside) Debug::LogError("GL::Begin: called again before End; the earlier vertices are dropped");
    s.inside = true;
    s.mode = mode;
    s.vertices.clear();
}

void GL::TexCoord2(float u, float v) {
    State().u = u;
    State().v = v;
}

void GL::Vertex3(float x, float y, float /*z*/) {
    ImmediateState& s = State();
    if (!s.inside) {
        Debug::LogError("GL::Vertex3: called outside Begin/End; ignored");
        return;
    }
    const Projection& p = s.projection;
    // Projected here and not in End, so a projection loaded between two vertices affects only the
    // later ones.
    s.vertices.push_back({p.scaleX * x + p.offsetX, p.scaleY * y + p.offsetY, s.u, s.v});
}

void GL::End() {
    ImmediateState& s = State();
    if (!s.inside) {
        Debug::LogError("GL::End: called without Begin; ignored");
        return;
    }
    // Cleared before the checks below, so an End that draws nothing still closes its Begin and the
    // next Begin is not reported as nested.
    s.inside = false;
    RenderTexture* target = RenderTexture::active();
    if (!s.pass) {
        Debug::LogError("GL::End: no material pass is set (Material::SetPass); nothing drawn");
        return;
    }
    if (!target) {
        Debug::LogError("GL::End: no render target is active; nothing drawn");
        return;
    }
    const std::vector<ClipVertex>& v = s.vertices;
    const int w = target->width(), h = target->height();
    s.triangles.clear();
    switch (s.mode) {
        case Triangles:
            for (size_t i = 0; i + 3 <= v.size(); i += 3) AddTriangle(s.triangles, v, i, i + 1, i + 2, w, h);
            break;
        case TriangleStrip:
            // Each step moves on by one vertex and shares two with the triangle before: 5 vertices
            // give 3 triangles, and fewer than 3 give none.
            for (size_t i = 0; i + 3 <= v.size(); ++i) AddTriangle(s.triangles, v, i, i + 1, i + 2, w, h);
            break;
        case Quads:
            for (size_t i = 0; i + 4 <= v.size(); i += 4) {
                // Both triangles share the diagonal from the first to the third corner, so the
                // four corners must be given in order around the outline.
                AddTriangle(s.triangles, v, i, i + 1, i + 2, w, h);
                AddTriangle(s.triangles, v, i, i + 2, i + 3, w, h);
            }
            break;
    }
    PaintRasterizer::Instance().DrawTriangles(*target, *s.pass, s.triangles);
}

void GL::Clear(Color color) {
    RenderTexture* target = RenderTexture::active();
    if (!target) {
        Debug::LogError("GL::Clear: no render target is active; nothing cleared");
        return;
    }
    PaintRasterizer::Instance().Clear(*target, color);
}

void GL::UsePassMaterial(const Material* material) {
    State().pass = material;
}

void GL::ForgetPassMaterial(const Material* material) {
    // Only the material being destroyed is dropped; a different one set since stays in use.
    // Without this, End would read through a dangling pointer.
    if (State().pass == material) State().pass = nullptr;
}
