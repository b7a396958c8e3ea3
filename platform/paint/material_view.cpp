#include "paint/material_view.h"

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
        if (!(used & (1u << k))) continue;
        if (const Texture* t = material.GetTexture(program.samplers[k])) {
            in.textures[k] = t;
            in.revisions[k] = t->revision();
        }
    }
    return in;
}

bool MaterialView::Update(const Material& material) {
    if (drawn_ && Read(material) == shown_) return false;
    PaintRasterizer::Instance().Present(material, view_);
    shown_ = Read(material);
    drawn_ = true;
    return true;
}
