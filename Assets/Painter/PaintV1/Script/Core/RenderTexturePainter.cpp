/*
 * Turns screen points into canvas pixels and paints stamps or round segments between them into an
 * owned render target, which a sprite shows through the canvas material. Init builds the target,
 * then the materials that read or draw into it, then the quad; until it has run, Drawing returns
 * without painting. A stroke is a chain of Drawing calls linked by m_prevMousePosition and
 * m_isDrawing, while ClickDraw places one stamp outside that chain. Strokes change the target
 * alone, and RefreshQuad carries the result to the sprite. Paint type and erase flag together
 * choose blend factors and clear colours.
 */
#include "Painter/PaintV1/Script/Core/RenderTexturePainter.h"

#include <algorithm>
#include <cmath>

#include "Painter/PaintV1/Script/Core/ShaderField.h"
#include "core/game_object.h"
#include "core/log.h"
#include "core/time.h"
#include "core/transform.h"
#include "paint/gl.h"
#include "paint/graphics.h"
#include "paint/round_segment.h"
#include "render/camera.h"
#include "resources/resources.h"
#include "ui/enum_field.h"

template <>
struct EnumNames<PaintType> {
    static constexpr const char* kind =
        "paint type: \"Scribble\", \"DrawLine\", \"DrawColorfulLine\" or \"None\"";
    // The values are not contiguous (None is 100), so the table pairs value and name and can't be
    // indexed by value.
    static constexpr EnumItem<PaintType> items[] = {{PaintType::Scribble, "Scribble"},
                                                    {PaintType::DrawLine, "DrawLine"},
                                                    {PaintType::DrawColorfulLine, "DrawColorfulLine"},
                                                    {PaintType::None, "None"}};
};

template <>
struct EnumNames<CullMode> {
    static constexpr const char* kind = "cull mode: \"Off\", \"Front\" or \"Back\"";
    static constexpr EnumItem<CullMode> items[] = {
        {CullMode::Off, "Off"}, {CullMode::Front, "Front"}, {CullMode::Back, "Back"}};
};

// The strings, not the C++ member names, identify the fields and methods here, so renaming a
// member should leave its string as it is.
BD_REGISTER_COMPONENT(RenderTexturePainter) {
    r.Field("m_SortingLayerName", &RenderTexturePainter::m_SortingLayerName);
    r.Field("m_SortingOrder", &RenderTexturePainter::m_SortingOrder);
    r.Field("useSourceTexSize", &RenderTexturePainter::useSourceTexSize);
    r.Field("m_canvasWidth", &RenderTexturePainter::m_canvasWidth);
    r.Field("m_canvasHeight", &RenderTexturePainter::m_canvasHeight);
    r.Field("m_canvasColor", &RenderTexturePainter::m_canvasColor);
    r.Field("paintType", &RenderTexturePainter::paintType);
    r.Field("useVectorGraphic", &RenderTexturePainter::useVectorGraphic);
    r.Field("penTex", &RenderTexturePainter::penTex);
    r.Field("m_sourceTex", &RenderTexturePainter::m_sourceTex);
    r.Field("m_maskTex", &RenderTexturePainter::m_maskTex);
    r.Field("m_paintShader", &RenderTexturePainter::m_paintShader);
    r.Field("m_scribbleShader", &RenderTexturePainter::m_scribbleShader);
    r.Field("m_cullMode", &RenderTexturePainter::m_cullMode);
    r.Field("m_penColor", &RenderTexturePainter::m_penColor);
    r.Field("brushScale", &RenderTexturePainter::brushScale);
    r.Field("drawLerpDamp", &RenderTexturePainter::drawLerpDamp);
    r.Field("m_isEraser", &RenderTexturePainter::m_isEraser);
    r.Field("paintColorful", &RenderTexturePainter::paintColorful);
    r.Field("colorChangeRate", &RenderTexturePainter::colorChangeRate);
    r.Field("isAutoInit", &RenderTexturePainter::isAutoInit);
    r.Field("isAutoDestroy", &RenderTexturePainter::isAutoDestroy);
    r.Field("isShowSource", &RenderTexturePainter::isShowSource);
    r.Field("_audiosource", &RenderTexturePainter::_audiosource);
    r.Method("Init", &RenderTexturePainter::Init);
    r.Method("EndDraw", &RenderTexturePainter::EndDraw);
    r.Method("ClearCanvas", &RenderTexturePainter::ClearCanvas);
    r.Method("ResetCanvas", &RenderTexturePainter::ResetCanvas);
    r.Method("ResetImage_fun", &RenderTexturePainter::ResetImage_fun);
    r.Method("ResetImage1_fun", &RenderTexturePainter::ResetImage1_fun);
    r.Method("ShowScribbleComplete", &RenderTexturePainter::ShowScribbleComplete);
    r.Method("Dispose", &RenderTexturePainter::Dispose);
}

namespace {
// Each value is one bit of warned_, so they must stay distinct powers of two. With warned_ at 5,
// the camera (1) and step (4) warnings are spent and the others can still appear.
enum Warning : uint32_t {
    kNoCamera = 1,
    kNoPen = 2,
    kNoStep = 4,
    kNoPenMaterial = 8,
    kNoColours = 16,
    kNoShader = 32
};

// Groups the two types that share a transparent clear colour, a white premultiplied canvas
// material and a pen colour refreshed at every Drawing call.
bool IsLine(PaintType type) {
    return type == PaintType::DrawLine || type == PaintType::DrawColorfulLine;
}

// One canvas-pixel frame of drawing: the pixel projection over the target, restored afterwards.
class PixelDrawing {
  public:
    // Bottom is the height and top is 0, so y grows downwards from the top-left corner, as in the
    // pixels ScreenToCanvas returns.
    PixelDrawing(RenderTexture* target, int width, int height) {
        GL::PushMatrix();
        GL::LoadPixelMatrix(0, float(width), float(height), 0);
        RenderTexture::SetActive(target);
    }
    // The matrix goes back to what it was, but the active target becomes none rather than the
    // previous one, so instances must not be nested.
    ~PixelDrawing() {
        RenderTexture::SetActive(nullptr);
        GL::PopMatrix();
    }
    // A copy would pop the matrix a second time on destruction.
    PixelDrawing(const PixelDrawing&) = delete;
    PixelDrawing& operator=(const PixelDrawing&) = delete;
};
}  // namespace

RenderTexturePainter::RenderTexturePainter() = default;

// Runs whether or not Dispose did. The renderer and the active-target slot hold plain pointers to
// objects that die with this painter, so both are cleared first, and only where they still point
// to this painter's sprite or target.
RenderTexturePainter::~RenderTexturePainter() {
    PaintCanvas::Unregister(this);
    if (SpriteRenderer* r = quad_.get(); r && sprite_ && r->sprite == sprite_.get()) r->sprite = nullptr;
    if (m_rt && RenderTexture::active() == m_rt.get()) RenderTexture::SetActive(nullptr);
}

// ---- properties ----

void RenderTexturePainter::SetSortingLayerName(std::string name) {
    m_SortingLayerName = std::move(name);
    // Before Init there is no quad, so the first SpriteRenderer on the object is used if it has
    // one. CreateQuad writes the stored name again in any case.
    if (SpriteRenderer* r = quad_ ? quad_.get() : GetComponent<SpriteRenderer>())
        r->sortingLayerName = m_SortingLayerName;
}

void RenderTexturePainter::SetSortingOrder(int order) {
    m_SortingOrder = order;
    if (SpriteRenderer* r = quad_ ? quad_.get() : GetComponent<SpriteRenderer>()) r->sortingOrder = order;
}

// Before Init only the flag is stored, and Init picks the pen blend from it. Afterwards the pen
// material is changed in place; the pixels already on the target and the canvas colour stay, so a
// switch in mid-painting keeps the picture.
void RenderTexturePainter::SetIsErase(bool erase) {
    if (erase == m_isEraser) return;
    m_isEraser = erase;
    if (!m_inited || !m_penMat) return;
    Material& pen = *m_penMat;
    pen.SetFloat("_Cutoff", 0);
    const bool line = IsLine(paintType);
    BlendFactor src = BlendFactor::SrcAlpha, dst = BlendFactor::One;
    if (erase) {
        // The pen adds nothing and scales what is there by 1 minus its alpha: at alpha 0.25 one
        // pass leaves 75% and a second about 56%.
        src = BlendFactor::Zero;
        dst = BlendFactor::OneMinusSrcAlpha;
    } else if (line) {
        dst = BlendFactor::OneMinusSrcAlpha;
    } else if (paintType == PaintType::None) {
        dst = BlendFactor::SrcAlpha;
    }
    pen.SetFloat("_BlendSrc", float(src));
    pen.SetFloat("_BlendDst", float(dst));
    if (line) pen.SetFloat("_FactorA", erase ? 0.0f : 1.0f);
}

void RenderTexturePainter::SetPenColor(Color color) {
    m_penColor = color;
}

void RenderTexturePainter::SetCanvasColor(Color color) {
    m_canvasColor = color;
    if (m_canvasMat) m_canvasMat->SetColor("_Color", color);
}

// Goes to "_Alpha", separate from the alpha inside "_Color", which keeps the value last given by
// CreateMat or SetCanvasColor.
void RenderTexturePainter::SetCanvasAlpha(float alpha) {
    m_canvasColor.a = alpha;
    if (m_canvasMat) m_canvasMat->SetFloat("_Alpha", alpha);
}

// Changes what the canvas material samples, not the target's pixels or size: ResetImage_fun copies
// the new picture in, and useSourceTexSize is applied by Init alone.
void RenderTexturePainter::SetSourceTexture(Texture* texture) {
    m_sourceTex = texture;
    // The next stroke reads the picture: it is decoded on a worker meanwhile.
    if (texture) texture->Prefetch();
    if (m_canvasMat) m_canvasMat->SetTexture("_SourceTex", texture);
}

void RenderTexturePainter::SetMaskTexture(Texture* texture) {
    m_maskTex = texture;
    if (m_canvasMat) m_canvasMat->SetTexture("_MaskTex", texture);
}

void RenderTexturePainter::SetCanvasWidth(int width) {
    if (width < 2) return;
    m_canvasWidth = width;
    if (m_rt) ResizeTarget();
}

void RenderTexturePainter::SetCanvasHeight(int height) {
    if (height < 2) return;
    m_canvasHeight = height;
    if (m_rt) ResizeTarget();
}

// Callers check m_rt first. The RenderTexture object stays the same, so the pointer held by
// m_canvasMat remains valid. The size is read back because the target may not accept the requested
// one, and the stroke coordinates must match the real size.
void RenderTexturePainter::ResizeTarget() {
    m_rt->Resize(m_canvasWidth, m_canvasHeight);
    m_canvasWidth = m_rt->width();
    m_canvasHeight = m_rt->height();
    if (view_) view_->Resize(m_canvasWidth, m_canvasHeight);
    RefreshQuad();
}

// ---- initialisation and release ----

std::unique_ptr<Material> RenderTexturePainter::CreateMat(const Shader* shader, Color color, BlendFactor src,
                                                          BlendFactor dst, float alpha, float cutoff) const {
    // m_cullMode is read here and nowhere later, so a change after Init takes effect once Dispose
    // and Init have run again.
    auto m = std::make_unique<Material>(shader);
    m->SetFloat("_BlendSrc", float(src));
    m->SetFloat("_BlendDst", float(dst));
    m->SetColor("_Color", color);
    m->SetFloat("_Cutoff", cutoff);
    m->SetFloat("_Alpha", alpha);
    m->SetFloat("_CullMode", float(m_cullMode));
    return m;
}

void RenderTexturePainter::CreateQuad(Material* material) {
    SpriteRenderer* renderer = nullptr;
    // A renderer released by Dispose is still on the object until the frame ends; taking it again
    // would leave the new quad without a renderer afterwards. Any other existing one is adopted,
    // and Dispose will destroy it just like an added one.
    for (SpriteRenderer* r : gameObject()->GetComponents<SpriteRenderer>())
        if (r != disposedQuad_.get()) {
            renderer = r;
            break;
        }
    if (!renderer) renderer = gameObject()->AddComponent<SpriteRenderer>();
    renderer->sortingLayerName = m_SortingLayerName;
    renderer->sortingOrder = m_SortingOrder;
    quad_ = renderer;
    quadMaterial_ = material;
    view_ = std::make_unique<MaterialView>(m_canvasWidth, m_canvasHeight);
    RefreshQuad();
}

// The guard makes repeated calls harmless. The target comes before the materials, which store its
// pointer, and its final size is read back before CreateQuad sizes the view from it.
void RenderTexturePainter::Init() {
    if (m_inited) return;
    m_inited = true;
    PaintCanvas::Register(gameObject(), this);

    if (useSourceTexSize && m_sourceTex) {
        m_canvasWidth = m_sourceTex->width();
        m_canvasHeight = m_sourceTex->height();
    }
    m_rt = std::make_unique<RenderTexture>(m_canvasWidth, m_canvasHeight);
    m_canvasWidth = m_rt->width();  // sizes out of range were clamped (and logged)
    m_canvasHeight = m_rt->height();

    const Color white = Color::white();
    switch (paintType) {
        case PaintType::DrawLine:
        case PaintType::DrawColorfulLine:
            m_canvasColor = white;
            // The pen's SrcAlpha blend on a clear target leaves colour already multiplied by
            // alpha, so the canvas adds it with One; SrcAlpha here would multiply it twice and
            // darken soft edges.
            m_canvasMat =
                CreateMat(m_paintShader, white, BlendFactor::One, BlendFactor::OneMinusSrcAlpha, 1, 0);
            m_canvasMat->SetTexture("_MainTex", m_rt.get());
            break;
        case PaintType::Scribble:
            m_canvasMat = CreateMat(m_scribbleShader, m_canvasColor, BlendFactor::SrcAlpha,
                                    BlendFactor::OneMinusSrcAlpha, 1, 0.02f);
            m_canvasMat->SetTexture("_SourceTex", m_sourceTex);
            m_canvasMat->SetTexture("_RenderTex", m_rt.get());
            break;
        default:
            m_canvasMat = CreateMat(m_paintShader, m_canvasColor, BlendFactor::SrcAlpha,
                                    BlendFactor::OneMinusSrcAlpha, 1, 0.02f);
            m_canvasMat->SetTexture("_MainTex", m_rt.get());
            break;
    }
    CreateQuad(m_canvasMat.get());
    if (m_maskTex) m_canvasMat->SetTexture("_MaskTex", m_maskTex);

    // Tested first, so erasing overrides the blend of the paint type. The alpha changed here comes
    // after m_canvasMat took its colour, so it affects canvasAlpha() and not the material.
    if (m_isEraser) {
        m_canvasColor.a = 1;
        m_penMat =
            CreateMat(m_paintShader, m_penColor, BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha, 1, 0.01f);
    } else if (IsLine(paintType)) {
        m_penMat = CreateMat(m_paintShader, m_penColor, BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha,
                             m_penColor.a, 0);
    } else if (paintType == PaintType::None) {
        m_penMat = CreateMat(m_paintShader, m_penColor, BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha,
                             1, 0.01f);
    } else if (paintType == PaintType::Scribble) {
        m_canvasColor.a = 0;
        // The One destination factor lets overlapping strokes add up in the mask instead of
        // replacing each other.
        m_penMat = CreateMat(m_paintShader, m_penColor, BlendFactor::SrcAlpha, BlendFactor::One, 1, 0.01f);
    }

    if (!m_canvasMat->shader() || (m_penMat && !m_penMat->shader()))
        Warn(kNoShader,
             "m_paintShader or m_scribbleShader is not set; what needs it draws and shows nothing");

    if (isShowSource && m_sourceTex)
        CopySource();
    else
        ResetCanvas();
    // CreateQuad refreshed the view before the mask was set and the target filled, so the quad
    // needs a second update to show the starting picture at once.
    RefreshQuad();
}

// ResetCanvas needs the target, so it runs before the release. The quad goes before m_canvasMat
// because quadMaterial_ is a plain pointer to it. Fields such as colours and sizes keep their
// current values for the next Init.
void RenderTexturePainter::Dispose() {
    m_inited = false;
    if (m_rt) {
        ResetCanvas();
        if (RenderTexture::active() == m_rt.get()) RenderTexture::SetActive(nullptr);
        m_rt.reset();
    }
    ReleaseQuad();
    m_canvasMat.reset();
    m_penMat.reset();
}

void RenderTexturePainter::ReleaseQuad() {
    if (SpriteRenderer* r = quad_.get()) {
        // The renderer must let go of the sprite before sprite_ is freed, as it stays alive until
        // the end of the frame. A sprite someone else assigned is left in place.
        if (sprite_ && r->sprite == sprite_.get()) r->sprite = nullptr;
        Destroy(r);
        disposedQuad_ = r;
    }
    quad_ = nullptr;
    quadMaterial_ = nullptr;
    sprite_.reset();
    view_.reset();
}

void RenderTexturePainter::RefreshQuad() {
    SpriteRenderer* renderer = quad_.get();
    if (!renderer || !view_ || !quadMaterial_) return;
    // The update comes first so that the comparison sees the view's current texture. While that
    // texture is unchanged the existing sprite already shows the new pixels.
    view_->Update(*quadMaterial_);
    if (sprite_ && sprite_->texture() == view_->texture().get()) return;
    auto sprite = std::make_unique<Sprite>("", view_->texture());
    // The renderer is pointed at the new sprite before the assignment below frees the old one, so
    // it never holds a dangling pointer.
    renderer->sprite = sprite.get();
    sprite_ = std::move(sprite);
}

// ---- lifecycle ----

void RenderTexturePainter::Awake() {
    PaintCanvas::Register(gameObject(), this);
}

void RenderTexturePainter::Start() {
    if (isAutoInit) Init();
}

void RenderTexturePainter::LateUpdate() {
    RefreshQuad();
}

void RenderTexturePainter::OnDestroy() {
    // With isAutoDestroy off, the target and materials last until the destructor, and the renderer
    // stays on the object without its sprite.
    if (isAutoDestroy) Dispose();
}

// ---- clearing and copying ----

void RenderTexturePainter::Fill(Color color) {
    // GL::Clear acts on the active target. None is active afterwards, so calling this within a
    // PixelDrawing scope would cut off the drawing that follows.
    RenderTexture::SetActive(m_rt.get());
    GL::Clear(color);
    RenderTexture::SetActive(nullptr);
}

// Both the source and the target must exist; the callers check this.
void RenderTexturePainter::CopySource() {
    Graphics::Blit(m_sourceTex, m_rt.get());
}

void RenderTexturePainter::ClearCanvas() {
    if (m_rt) Fill(Color::clear());
}

// Erase mode is tested before the line types, in the same order as in Init. It starts from alpha 1
// because the erasing blend can only reduce what is already there.
void RenderTexturePainter::ResetCanvas() {
    if (!m_rt) return;
    const Color c = m_canvasColor;
    if (m_isEraser)
        Fill({c.r, c.g, c.b, 1});
    else if (IsLine(paintType))
        Fill(Color::clear());
    else
        Fill({c.r, c.g, c.b, 0});
}

// The clear comes first so that without a source picture the canvas ends up empty instead of
// keeping old strokes.
void RenderTexturePainter::ResetImage_fun() {
    if (!m_rt) return;
    Fill(Color::clear());
    if (m_sourceTex) CopySource();
}

void RenderTexturePainter::ResetImage1_fun() {
    ResetImage_fun();
}

void RenderTexturePainter::ShowScribbleComplete() {
    if (!m_rt || (paintType != PaintType::None && paintType != PaintType::Scribble)) return;
    if (m_isEraser)
        Fill({m_canvasColor.r, m_canvasColor.g, m_canvasColor.b, 0});  // everything scratched away
    else if (m_sourceTex)
        CopySource();
}

// ---- strokes ----

void RenderTexturePainter::Warn(uint32_t once, const std::string& text) {
    // Nothing resets warned_, not even Dispose. LerpDraw and ClickDraw share kNoPen, so whichever
    // warns first silences the other.
    if (warned_ & once) return;
    warned_ |= once;
    Debug::LogWarning("RenderTexturePainter on \"" + gameObject()->Path() + "\": " + text);
}

bool RenderTexturePainter::ScreenToCanvas(Vector3 screenPos, Camera* camera, Vector3& pixel, Vector2* uv) {
    if (!camera) camera = Camera::main();
    if (!camera) {
        Warn(kNoCamera, "no camera to turn screen points into canvas points; nothing is drawn");
        return false;
    }
    const Vector3 local = transform()->InverseTransformPoint(camera->ScreenToWorldPoint(screenPos));
    const float w = float(m_canvasWidth), h = float(m_canvasHeight);
    // One local unit is 100 pixels, with the origin at the canvas centre. On a 512 by 512 canvas,
    // local (1.28, 0.64) gives u = (128 + 256) / 512 = 0.75 and v = 0.625, hence pixel (384, 192):
    // y is flipped in the pixel but not in uv. Local z is ignored.
    const float u = (local.x * 100 + w / 2) / w, v = (local.y * 100 + h / 2) / h;
    pixel = {u * w, h - v * h, 0};
    if (uv) *uv = {u, v};
    return true;
}

void RenderTexturePainter::Drawing(Vector3 screenPos, Camera* camera, bool drawOutside) {
    if (!m_rt) return;
    if (!m_penMat || !m_penMat->shader()) {
        Warn(kNoPenMaterial, "the pen has no material or no shader; nothing is drawn");
        return;
    }
    Vector3 current;
    if (!ScreenToCanvas(screenPos, camera, current)) return;
    // The first call of a stroke starts and ends at the same point, and both draw methods skip a
    // zero length, so it only records the position. A tap that should leave a mark needs
    // ClickDraw.
    if (!m_isDrawing) {
        m_isDrawing = true;
        m_prevMousePosition = current;
    }
    if (paintType == PaintType::DrawColorfulLine) AdvanceColorful();
    // Must follow AdvanceColorful, which changes m_penColor. Scribble and None strokes keep the
    // colour already in the material.
    if (IsLine(paintType)) m_penMat->SetColor("_Color", m_penColor);
    {
        PixelDrawing drawing(m_rt.get(), m_canvasWidth, m_canvasHeight);
        if (useVectorGraphic)
            VectorGraphicDraw(current, m_prevMousePosition, drawOutside);
        else
            LerpDraw(current, m_prevMousePosition, drawOutside);
    }
    // Stored even when the segment was skipped as outside the canvas, so a stroke coming back in
    // continues from the pointer's last place and not from where it left.
    m_prevMousePosition = current;
}

void RenderTexturePainter::AdvanceColorful() {
    const int n = static_cast<int>(paintColorful.size());
    if (n == 0) {
        Warn(kNoColours, "paintColorful is empty; the pen colour stays");
        return;
    }
    // The index is public and starts at 1, so it may not fit the list: with one colour 1 becomes
    // 0, and with three colours -1 becomes 2.
    if (m_colorfulIndex < 0 || m_colorfulIndex >= n) m_colorfulIndex = ((m_colorfulIndex % n) + n) % n;
    const float step = Time::deltaTime * colorChangeRate;
    // Moves the pen colour by the fraction k of the distance left, so it eases towards the target;
    // the clamp stops a long frame from overshooting. At a deltaTime of 0.02 and rate 1, each call
    // covers 2% of the rest, and the next colour takes over after about 50 calls. Progress is made
    // per Drawing call, so it pauses between strokes.
    const float k = Mathf::Clamp01(step);
    const Color target = paintColorful[size_t(m_colorfulIndex)];
    m_penColor = {m_penColor.r + (target.r - m_penColor.r) * k, m_penColor.g + (target.g - m_penColor.g) * k,
                  m_penColor.b + (target.b - m_penColor.b) * k, m_penColor.a + (target.a - m_penColor.a) * k};
    m_colorfulTime += step;
    if (m_colorfulTime > 1) {
        m_colorfulIndex = (m_colorfulIndex + 1) % n;
        m_colorfulTime = 0;
    }
}

// Stamps from the previous point up to but not including the current one, which the next segment
// stamps as its start. A 64 by 32 pen at brushScale 0.5 gives 32 by 16 stamps; with drawLerpDamp
// 0.25 the step is 4, so a segment of length 10 gets stamps at 0, 4 and 8.
void RenderTexturePainter::LerpDraw(Vector3 current, Vector3 previous, bool drawOutside) {
    const float dx = current.x - previous.x, dy = current.y - previous.y;
    const float d = std::sqrt(dx * dx + dy * dy);
    if (!(d > 0)) return;
    if (!penTex) {
        Warn(kNoPen, "stamped strokes need a pen texture (penTex); nothing is drawn");
        return;
    }
    const float bw = brushScale * float(penTex->width()), bh = brushScale * float(penTex->height());
    m_uv.width = float(m_canvasWidth);
    m_uv.height = float(m_canvasHeight);
    const float step = drawLerpDamp * std::min(bw, bh);
    // A step of 0 would never reach the end of the segment and the loop below would not finish;
    // the negated test also catches NaN.
    if (!(step > 0)) {
        Warn(kNoStep, "drawLerpDamp and brushScale must be above 0 for stamped strokes; nothing is drawn");
        return;
    }
    // t counts whole steps, so a long segment cannot stall on rounding.
    for (int i = 0;; ++i) {
        const float t = float(i) * step;
        if (!(t < d)) break;
        const float f = t / d;
        const Rect stamp(previous.x + dx * f - bw / 2, previous.y + dy * f - bh / 2, bw, bh);
        if (drawOutside || stamp.Overlaps(m_uv)) Graphics::DrawTexture(stamp, penTex, m_penMat.get());
    }
}

void RenderTexturePainter::VectorGraphicDraw(Vector3 current, Vector3 previous, bool drawOutside) {
    const Vector3 delta = current - previous;
    const float d = delta.magnitude();
    if (!(d > 0)) {
        // For the None type the brush sound follows movement: a call without movement stops it,
        // and a moving one that passes the canvas test starts it if it isn't playing.
        if (paintType == PaintType::None && _audiosource) _audiosource->Stop();
        return;
    }
    // Half the scaled pen width, so a 64 pixel pen at 0.5 gives a radius of 16; without a pen,
    // brushScale itself is the radius in canvas pixels.
    const float r = penTex ? brushScale * float(penTex->width()) * 0.5f : brushScale;
    const float w = float(m_canvasWidth), h = float(m_canvasHeight);
    m_uv.width = w;
    m_uv.height = h;
    if (!drawOutside && !(current.x > 0 && current.x < w + r && current.y > 0 && current.y < h + r)) return;
    if (paintType == PaintType::None && _audiosource && !_audiosource->isPlaying()) _audiosource->Play();
    // DrawRoundSegment is given no material, so the pen's pass has to be set before it.
    if (!m_penMat->SetPass(0)) return;

    DrawRoundSegment(previous, current, r);
}

// Leaves m_isDrawing and m_prevMousePosition alone, so a stamp neither starts nor bends a stroke.
void RenderTexturePainter::ClickDraw(Vector3 screenPos, Camera* camera, Texture* pen, float penScale,
                                     Material* drawMat, RenderTexture* rt) {
    if (!pen) pen = penTex;
    if (!drawMat) drawMat = m_penMat.get();
    if (!rt) rt = m_rt.get();
    if (!rt || !drawMat) return;
    if (!pen) {
        Warn(kNoPen, "a stamp needs a pen texture (penTex); nothing is drawn");
        return;
    }
    Vector3 pixel;
    Vector2 uv;
    if (!ScreenToCanvas(screenPos, camera, pixel, &uv)) return;
    if (uv.x < 0 || uv.x >= 1 || uv.y < 0 || uv.y >= 1) return;  // the tap missed the canvas
    const float w = float(m_canvasWidth), h = float(m_canvasHeight);
    m_uv.width = w;
    m_uv.height = h;
    const float pw = float(pen->width()) * penScale, ph = float(pen->height()) * penScale;
    // Centres the stamp on the tap: at pixel (384, 192) a 32 by 32 stamp starts at (368, 176).
    const Rect stamp(uv.x * w - pw / 2, h - uv.y * h - ph / 2, pw, ph);
    if (!stamp.Overlaps(m_uv)) return;
    // Sets the painter's own pen material; a different drawMat keeps the colour it came with.
    if (m_penMat) m_penMat->SetColor("_Color", m_penColor);
    // The projection uses this painter's canvas size for any rt passed in, so positions are
    // measured in canvas pixels and not in pixels of that target.
    PixelDrawing drawing(rt, m_canvasWidth, m_canvasHeight);
    Graphics::DrawTexture(stamp, pen, drawMat);
}
