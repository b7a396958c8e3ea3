#pragma once
// RenderTexturePainter: owns one render target, shows it on a quad centred on its own object and paints
// brush strokes into it from screen positions. The makeup brushes drive two of them per brush (a
// temporary stroke painter and the visible canvas); the same component is a line painter, a
// colour-cycling line painter and a scratch-off eraser, chosen by `paintType` and the erase flag.
//
// Coordinates. The quad measures m_canvasWidth / 100 by m_canvasHeight / 100 local units (one canvas
// pixel is 0.01 local units). Canvas pixels count from the top-left corner of the render target, x to
// the right and y downwards. A screen point (pixels from the bottom-left) becomes a canvas pixel through
// the camera's screen-to-world conversion (the main camera when none is given) and the object's local
// space, so the painter sits on a world object and may be moved, rotated and scaled with it. Without
// any camera a stroke or stamp draws nothing and logs one warning per painter.
//
// The quad. Where a painter would carry a mesh filter and a mesh renderer, it has one SpriteRenderer on
// its object (added when missing, with the painter's sorting layer and order): its sprite is a texture of
// the canvas size at 100 pixels per unit, centred, so it covers exactly the quad. It shows the canvas
// material's view (MaterialView) rather than the bare render target, for every paint type, because the
// canvas colour, canvasAlpha, the mask and the cutoff all act on what the quad shows. The view is brought
// up to date in LateUpdate and only redrawn when the material or a texture it reads changed, so the
// presentation uploads it again only then. Dispose destroys that renderer (only the one the quad uses;
// another SpriteRenderer on the object is left alone), and Init in the same frame takes a fresh one.
//
// Missing pieces are logged once per painter and draw nothing: no camera, no pen texture for stamps,
// a stamp spacing that is not above 0, no shader, an empty colour cycle.
//
// Stamp hit test. ClickDraw draws nothing when the tap's texture coordinate lies outside the unit
// square (u or v below 0, or at or above 1), on every call. The rectangle record m_uv still takes the
// canvas size at every stroke and stamp (the overlap tests read it), but the hit test does not: a tap
// beyond the canvas never stamps, whether or not it is the painter's first.
//
// Vertex colours. The engine's immediate mode has no vertex colours; vector strokes take the pen colour
// from the pen material's "_Color" (which the line types refresh at every stroke and every stamp sets),
// as the vertex colour would have given it.
//
// Not done on purpose: the render target's filtering (trilinear, no mip maps) has no meaning for the
// software renderer, whose draws read the nearest texel.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "audio/audio_source.h"
#include "core/component.h"
#include "core/math.h"
#include "core/rect.h"
#include "core/ref.h"
#include "paint/blend_factor.h"
#include "paint/material.h"
#include "paint/material_view.h"
#include "paint/paint_canvas.h"
#include "paint/render_texture.h"
#include "render/sprite_renderer.h"
#include "resources/sprite.h"
#include "resources/texture.h"

class Camera;
class Shader;

enum class PaintType : int32_t {
    Scribble = 0,          // the render target is a stroke mask; the quad shows the source through it
    DrawLine = 1,          // strokes in the pen colour on a transparent canvas
    DrawColorfulLine = 2,  // as DrawLine, the pen colour drifting through paintColorful
    None = 100,            // the render target is shown as it is (the makeup canvas), with a brush sound
};

// The engine's cull modes, as the painter writes them to its materials ("_CullMode").
enum class CullMode : int32_t { Off = 0, Front = 1, Back = 2 };

class RenderTexturePainter : public Component, public PaintCanvasSource {
  public:
    RenderTexturePainter();
    ~RenderTexturePainter() override;

    // ---- fields, in declaration order ("scene": set on the object in the scene) ----
    std::string m_SortingLayerName = "Default";  // scene
    int m_SortingOrder = 0;                      // scene
    bool useSourceTexSize = true;                // scene: Init takes the canvas size from the source
    int m_canvasWidth = 512;                     // scene
    int m_canvasHeight = 512;                    // scene
    Color m_canvasColor{1, 1, 1, 0};             // scene: canvas tint and clear colour
    PaintType paintType = PaintType::Scribble;   // scene
    bool useVectorGraphic = true;                // scene: capsules (true) or stamped pens (false)
    Texture* penTex = nullptr;                   // scene
    Texture* m_sourceTex = nullptr;              // scene or run time
    Texture* m_maskTex = nullptr;                // scene
    const Shader* m_paintShader = nullptr;       // scene ("Paint")
    const Shader* m_scribbleShader = nullptr;    // scene ("Scribble")
    CullMode m_cullMode = CullMode::Back;
    Color m_penColor{1, 0, 0, 1};  // scene
    float brushScale = 1;          // scene
    float drawLerpDamp = 0.02f;    // scene: stamp spacing as a fraction of the smaller pen side
    bool m_isEraser = false;       // scene
    std::vector<Color> paintColorful{{1, 0, 0, 1}, {0, 1, 0, 1}};  // scene
    float colorChangeRate = 1;                                     // scene: colour steps per second
    bool isAutoInit = false;                                       // scene
    bool isAutoDestroy = true;                                     // scene
    bool isShowSource = false;                                     // scene

  private:
    std::unique_ptr<RenderTexture> m_rt;
    bool m_inited = false;
    std::unique_ptr<Material> m_penMat;
    std::unique_ptr<Material> m_canvasMat;

  public:
    int m_colorfulIndex = 1;
    float m_colorfulTime = 0;
    bool m_isDrawing = false;       // callers may clear it to end a stroke
    Vector3 m_prevMousePosition{};  // canvas pixels
    Rect m_uv{0, 0, 1, 1};          // takes the canvas size at every stroke and stamp
    Ref<AudioSource> _audiosource;  // scene: brush sound of the None type

    // ---- properties ----
    const std::string& sortingLayerName() const { return m_SortingLayerName; }
    void SetSortingLayerName(std::string name);
    int sortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order);

    RenderTexture* renderTexture() const { return m_rt.get(); }
    bool isInited() const { return m_inited; }
    Material* penMat() const { return m_penMat.get(); }
    Material* canvasMat() const { return m_canvasMat.get(); }

    bool isErase() const { return m_isEraser; }
    // Setting the current value does nothing; otherwise, once initialised, the pen material's blend
    // pair, cutoff and "_FactorA" follow the erase toggle table.
    void SetIsErase(bool erase);

    Color penColor() const { return m_penColor; }
    void SetPenColor(Color color);  // reaches the pen material at the next stroke or stamp
    Color canvasColor() const { return m_canvasColor; }
    void SetCanvasColor(Color color);
    float canvasAlpha() const { return m_canvasColor.a; }
    void SetCanvasAlpha(float alpha);
    Texture* sourceTexture() const { return m_sourceTex; }
    void SetSourceTexture(Texture* texture);
    Texture* maskTexture() const { return m_maskTex; }
    void SetMaskTexture(Texture* texture);
    // Below 2 is ignored; otherwise stored, and the render target (and the quad) resized when it exists.
    int canvasWidth() const { return m_canvasWidth; }
    void SetCanvasWidth(int width);
    int canvasHeight() const { return m_canvasHeight; }
    void SetCanvasHeight(int height);
    const Shader* paintShader() const { return m_paintShader; }
    void SetPaintShader(const Shader* shader) { m_paintShader = shader; }
    const Shader* scribbleShader() const { return m_scribbleShader; }
    void SetScribbleShader(const Shader* shader) { m_scribbleShader = shader; }

    // ---- operations ----
    // Builds the render target, the materials and the quad. Runs once until Dispose.
    void Init();
    // Continues the stroke to a screen point (null camera: the main camera). With drawOutside false,
    // stamps and segments that miss the canvas are skipped.
    void Drawing(Vector3 screenPos, Camera* camera = nullptr, bool drawOutside = false);
    // One stamp of `pen` at `penScale` with `drawMat` into `rt`; nulls take the main camera, penTex,
    // the pen material and the painter's render target.
    void ClickDraw(Vector3 screenPos, Camera* camera = nullptr, Texture* pen = nullptr, float penScale = 1,
                   Material* drawMat = nullptr, RenderTexture* rt = nullptr);
    void EndDraw() { m_isDrawing = false; }
    // Transparent black.
    void ClearCanvas();
    // The reset colour of the mode: erase (canvas rgb, 1); lines (0, 0, 0, 0); others (canvas rgb, 0).
    void ResetCanvas();
    // Clears to transparent black, then copies the source picture in.
    void ResetImage_fun();
    void ResetImage1_fun();
    // None and Scribble: erase mode clears to (canvas rgb, 0), otherwise the source is copied in.
    void ShowScribbleComplete();
    // Releases the render target, the quad renderer and both materials; Init builds them again.
    void Dispose();

    // Helpers of Init.
    std::unique_ptr<Material> CreateMat(const Shader* shader, Color color, BlendFactor src, BlendFactor dst,
                                        float alpha, float cutoff) const;
    void CreateQuad(Material* material);

    // ---- lifecycle ----
    void Awake() override;       // makes the render target readable by object (PaintCanvas)
    void Start() override;       // Init when isAutoInit
    void LateUpdate() override;  // keeps the quad's picture up to date
    void OnDestroy() override;   // Dispose when isAutoDestroy

    // PaintCanvasSource: the render target, for inspection (the scenario player's canvas query).
    const RenderTexture* paintCanvasTarget() const override { return m_rt.get(); }

  private:
    // The canvas pixel of a screen point (z 0); false, with one warning per painter, without a camera.
    bool ScreenToCanvas(Vector3 screenPos, Camera* camera, Vector3& pixel, Vector2* uv = nullptr);
    void LerpDraw(Vector3 current, Vector3 previous, bool drawOutside);
    void VectorGraphicDraw(Vector3 current, Vector3 previous, bool drawOutside);
    void AdvanceColorful();
    void Fill(Color color);
    void CopySource();
    void ResizeTarget();
    // Points the quad's renderer at the current view texture (a new sprite after a resize).
    void RefreshQuad();
    void ReleaseQuad();
    void Warn(uint32_t once, const std::string& text);

    Material* quadMaterial_ = nullptr;  // what the quad shows (the canvas material)
    std::unique_ptr<MaterialView> view_;
    std::unique_ptr<Sprite> sprite_;
    Ref<SpriteRenderer> quad_;          // the renderer showing the quad
    Ref<SpriteRenderer> disposedQuad_;  // destroyed by Dispose, gone at the end of the frame
    uint32_t warned_ = 0;
};
