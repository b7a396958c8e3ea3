#pragma once
// MaterialView: what a material shows over a quad, kept as a texture for ordinary sprite drawing.
//
// A painter shows its render target through its canvas material ("Paint" tinted and faded, or
// "Scribble" showing a picture through a stroke mask). The world draw shows sprites with straight
// alpha blending, so the view keeps the material's fragments over a width × height quad as straight
// alpha pixels: discarded fragments are transparent, and premultiplied materials (One,
// OneMinusSrcAlpha) are divided back by their alpha. Other blend pairs show their fragments as they
// are. A sprite of texture() with 100 pixels per unit has the painter's quad size exactly.
//
// Update redraws only when the material or one of the textures it reads changed since the last
// Update, so the texture's revision (and any upload keyed on it) moves only then; and when only some
// texels changed (a stroke), only the view's pixels that read them.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "paint/render_texture.h"
#include "paint/shader.h"

class Material;

class MaterialView {
  public:
    MaterialView(int width, int height) : view_(width, height) {}

    int width() const { return view_.width(); }
    int height() const { return view_.height(); }
    // Sizes outside 1..RenderTexture::kMaxSize are logged and clamped; the next Update redraws.
    void Resize(int width, int height);

    // Brings the picture up to date with `material`; true when it was redrawn.
    bool Update(const Material& material);

    // Replaced by Resize; read it anew after one.
    const std::shared_ptr<Texture>& texture() const { return view_.texture(); }
    uint64_t revision() const { return view_.revision(); }

  private:
    struct Inputs {
        uint64_t materialId = 0, materialRevision = 0, viewRevision = 0;
        std::array<const Texture*, kMaxSamplers> textures{};
        std::array<uint64_t, kMaxSamplers> revisions{};
        bool operator==(const Inputs&) const = default;
    };
    Inputs Read(const Material& material) const;
    // The part of the view whose texels changed since `shown_`, when only the pixels of the textures
    // read changed and each knows where (Texture::ChangedSince); else nothing.
    std::optional<PixelRect> ChangedPart(const Inputs& now) const;

    RenderTexture view_;
    Inputs shown_;
    bool drawn_ = false;
};
