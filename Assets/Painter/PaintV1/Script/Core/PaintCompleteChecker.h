#pragma once
// PaintCompleteChecker: how much of a picture the brush of the painter on the same object has gone over.
// It keeps check points on a coarse grid (ScribbleCheckData) in the object's local units and crosses
// off every point a stroke passes close to; Progress is the fraction crossed off. It only measures:
// nothing decides that painting is finished.
//
// The probe radius is 0.75 × the smaller half side of the painter's brush stamp (m_lerpSize), and a
// stroke probes every half stamp side along each segment, the end point being probed by the next
// segment. Taps (ClickDraw) keep the points they cross off, so a reverse tap can bring them back.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Painter/PaintV1/Script/Core/RenderTexturePainter.h"
#include "Painter/PaintV1/Script/Core/ScribbleCheckData.h"
#include "core/component.h"
#include "core/math.h"
#include "core/ref.h"

class Camera;

class PaintCompleteChecker : public Component {
  public:
    // ---- fields, in declaration order ----
    std::shared_ptr<ScribbleCheckData> checkData;  // scene, or built by SetDataByTexture
    bool canResetData = true;  // scene: work on a copy (true) or consume the set's own points (false)
    Ref<RenderTexturePainter> m_painter;  // the painter on the same object, found at Start
    bool m_isDown = false;                // a stroke is in progress; callers may clear it
    Vector3 m_prevMousePosition{};        // local units
    Vector2 m_lerpSize{};                 // half the brush stamp size, local units
    int m_totalCount = 0;                 // points at the last Reset
    // Points not crossed off: a copy of the set's points, or (canResetData false) the set's own list.
    std::shared_ptr<std::vector<Vector2>> m_checkPoints;
    std::vector<Vector2> m_removePoints;  // crossed off by taps, in the order they went

    RenderTexturePainter* painter() const { return m_painter.get(); }
    // 1 − remaining / m_totalCount; 0 while there is no point set (m_totalCount 0).
    float Progress() const;

    // Refills the points from checkData (kept as they are without one) and takes the brush size from
    // the painter's pen (kept without painter or pen).
    void Reset();
    // A new point set from a picture (ScribbleCheckData::FromTexture), then Reset. Nothing changes when
    // no set can be built.
    void SetDataByTexture(Texture* texture, Texture* penTexture, float brushScale, uint8_t minAlpha);
    // Continues the stroke to a screen point (null camera: the main camera), crossing off the points
    // the segment passes.
    void Drawing(Vector3 screenPos, Camera* camera = nullptr);
    // Crosses off the points around a tap, or with isReverse brings back those an earlier tap took.
    void ClickDraw(Vector3 screenPos, Camera* camera = nullptr, bool isReverse = false);
    void EndDraw() { m_isDown = false; }

    void Start() override;

  private:
    bool ToLocal(Vector3 screenPos, Camera* camera, Vector3& local);
    void Warn(uint32_t once, const std::string& text);
    uint32_t warned_ = 0;
};
