/*
 * Redraws a material into its own render texture only when something it shows has changed. Update
 * takes a snapshot of ids, revisions and textures with Read, compares it with the one from the
 * last drawing, and lets ChangedPart choose between a partial and a whole redraw. A new snapshot
 * is stored after drawing, so the order of these steps matters.
 */
#include "paint/material_view.h"

#include <algorithm>
#include <cmath>

#include "paint/material.h"
#include "paint/paint_rasterizer.h"

void MaterialView::Resize(int width, int height) {
    view_.Resize(width, height);
}

MaterialView::Inputs MaterialView::Read(const Material& material) const {
    Inputs in;
    in.materialId = material.id();
    in.materialRevision = material.revision();
    in.viewRevision = view_.revision();
    if (!material.shader()) return in;
    const ShaderProgram& program = material.shader()->program();
    const uint32_t used = material.state().constants.samplers;
    for (size_t k = 0; k < program.samplers.size(); ++k) {
        // Textures behind samplers the current constants do not use stay null in the snapshot, so
        // painting on them causes no redraw.
        if (!(used & (1u << k))) continue;
        if (const Texture* t = material.GetTexture(program.samplers[k])) {
            in.textures[k] = t;
            in.revisions[k] = t->revision();
        }
    }
    return in;
}

// Nothing returned means the whole view must be drawn; an empty rectangle means no pixel of it is
// affected.
std::optional<PixelRect> MaterialView::ChangedPart(const Inputs& now) const {
    if (now.materialId != shown_.materialId || now.materialRevision != shown_.materialRevision ||
        now.viewRevision != shown_.viewRevision || now.textures != shown_.textures)
        return std::nullopt;
    const int vw = view_.width(), vh = view_.height();
    // Starts inside out, so the first changed rectangle sets all four bounds and later ones widen
    // them to a common box.
    int x0 = vw, y0 = vh, x1 = 0, y1 = 0;
    for (size_t k = 0; k < now.textures.size(); ++k) {
        const Texture* t = now.textures[k];
        if (!t || now.revisions[k] == shown_.revisions[k]) continue;
        const std::optional<PixelRect> changed = t->ChangedSince(shown_.revisions[k]);
        if (!changed || t->width() <= 0 || t->height() <= 0) return std::nullopt;
        if (changed->width <= 0 || changed->height <= 0) continue;
        // The view's pixels read the nearest texel of a texture stretched over it: those reading the
        // changed texels, with a pixel more on each side for the rounding.
        const double sx = double(vw) / t->width(), sy = double(vh) / t->height();
        // With a view 200 wide over a texture 100 wide, changed texels 10 to 14 scale to 20 to 30
        // and widen to 19 to 31, a part 12 pixels wide. At the borders the margin can reach past
        // the view; it is not clipped here.
        x0 = std::min(x0, int(std::floor(changed->x * sx)) - 1);
        y0 = std::min(y0, int(std::floor(changed->y * sy)) - 1);
        x1 = std::max(x1, int(std::ceil((changed->x + changed->width) * sx)) + 1);
        y1 = std::max(y1, int(std::ceil((changed->y + changed->height) * sy)) + 1);
    }
    if (x0 >= x1 || y0 >= y1) return PixelRect{0, 0, 0, 0};
    // All of it: drawn whole, which also lets the view forget where it was drawn before.
    if (x0 <= 0 && y0 <= 0 && x1 >= vw && y1 >= vh) return std::nullopt;
    return PixelRect{x0, y0, x1 - x0, y1 - y0};
}

bool MaterialView::Update(const Material& material) {
    const Inputs now = Read(material);
    // Before the first drawing shown_ holds only defaults, so drawn_ forces a whole redraw.
    if (drawn_ && now == shown_) return false;
    const std::optional<PixelRect> part = drawn_ ? ChangedPart(now) : std::nullopt;
    if (part)
        PaintRasterizer::Instance().Present(material, view_, *part);
    else
        PaintRasterizer::Instance().Present(material, view_);
    // Read again because drawing moves the view's own revision. Storing `now` would make the next
    // Update see a changed view and redraw everything.
    shown_ = Read(material);
    drawn_ = true;
    return true;
}
