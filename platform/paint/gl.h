#pragma once
// GL: immediate-mode drawing into the active render target (RenderTexture::SetActive).
//
// Drawing coordinates go through the current projection (projection.h). The painter's pattern:
//
//   GL::PushMatrix();
//   GL::LoadPixelMatrix(0, width, height, 0);   // y = 0 is the top row, y grows downwards
//   RenderTexture::SetActive(rt);
//   ... Graphics::DrawTexture / material->SetPass(0); GL::Begin ... GL::End ...
//   RenderTexture::SetActive(nullptr);
//   GL::PopMatrix();
//
// Under that projection a point (x, y) lands on pixel column x and row y counted from the top (the
// order in which the target stores its rows), so a stamp whose top-left corner is computed as
// y = height − v × height − ph / 2 from a texture coordinate v measured upwards is centred where v
// points. With (0, width, 0, height) instead, y = 0 is the bottom edge and drawings are upside down
// relative to the stored rows.
//
// Geometry is flat: z is ignored (there is no depth buffer) and triangles are drawn whichever way they
// wind. Between Begin and End, each Vertex takes the texture coordinate last given by TexCoord2.
#include <vector>

#include "core/math.h"
#include "paint/projection.h"

class Material;

class GL {
  public:
    enum Mode { Triangles, TriangleStrip, Quads };
    static constexpr int kMaxPushedMatrices = 32;

    // Saves / restores the projection. Popping with nothing saved, or pushing beyond
    // kMaxPushedMatrices, is logged and changes nothing.
    static void PushMatrix();
    static void PopMatrix();
    // See Projection::Pixel; an empty range (left = right or bottom = top) is logged and ignored.
    static void LoadPixelMatrix(float left, float right, float bottom, float top);
    static const Projection& projection();
    // How many projections PushMatrix has saved.
    static int pushedMatrices();

    // Collects vertices until End, then draws them with the material of the last Material::SetPass
    // into the active render target: Triangles takes them three by three, TriangleStrip as a strip,
    // Quads four by four (each as two triangles). Leftover vertices are dropped.
    static void Begin(Mode mode);
    // Texture coordinates: u from the left, v from the bottom of the texture.
    static void TexCoord2(float u, float v);
    static void Vertex3(float x, float y, float z);
    static void Vertex(Vector3 v) { Vertex3(v.x, v.y, v.z); }
    static void End();

    // Fills the active render target with `color` (colour only: there is no depth buffer).
    static void Clear(Color color);

  private:
    friend class Material;
    static void UsePassMaterial(const Material* material);
    static void ForgetPassMaterial(const Material* material);
};
