/*
 * Measures how much of a set of check points the player's strokes have covered. Reset takes the
 * points from checkData and works out the brush size from the painter on the same object. Drawing
 * then removes points along each stroke segment, while ClickDraw moves them between m_checkPoints
 * and m_removePoints around a single spot. Progress is the share of the starting count that is
 * gone.
 */
#include "Painter/PaintV1/Script/Core/PaintCompleteChecker.h"

#include <algorithm>
#include <cmath>

#include "core/game_object.h"
#include "core/log.h"
#include "core/transform.h"
#include "render/camera.h"

BD_REGISTER_COMPONENT(PaintCompleteChecker) {
    r.Field("checkData", &PaintCompleteChecker::checkData);
    r.Field("canResetData", &PaintCompleteChecker::canResetData);
    r.Method("Reset", &PaintCompleteChecker::Reset);
    r.Method("EndDraw", &PaintCompleteChecker::EndDraw);
}

namespace {
enum CheckerWarning : uint32_t { kCheckerNoCamera = 1, kNoBrush = 2 };

bool Within(Vector2 point, Vector2 probe, float radius) {
    return Vector2::Distance(point, probe) < radius;
}

// Moves the points of `from` within `radius` of `probe` to the end of `to` (when given), keeping the
// order of both lists; every point is tested once.
void TakeWithin(std::vector<Vector2>& from, std::vector<Vector2>* to, Vector2 probe, float radius) {
    // kept marks the first taken point. The taken points must be copied to the other list before
    // the erase, which destroys them.
    auto kept =
        std::stable_partition(from.begin(), from.end(), [&](Vector2 p) { return !Within(p, probe, radius); });
    if (to) to->insert(to->end(), kept, from.end());
    from.erase(kept, from.end());
}
}  // namespace

// With 200 points at the start and 50 left this gives 0.75. An empty set reports 0 rather than
// dividing by zero.
float PaintCompleteChecker::Progress() const {
    if (m_totalCount <= 0 || !m_checkPoints) return 0;
    return 1.0f - float(m_checkPoints->size()) / float(m_totalCount);
}

void PaintCompleteChecker::Reset() {
    if (checkData) {
        m_totalCount = int(checkData->checkPoints.size());
        // With canResetData the points are copied, so checkData stays whole and a later Reset
        // restores them. Without it the pointer shares ownership of checkData but points at its
        // own list: strokes then erase from checkData itself, and the next Reset counts only what
        // is left.
        m_checkPoints = canResetData
                            ? std::make_shared<std::vector<Vector2>>(checkData->checkPoints)
                            : std::shared_ptr<std::vector<Vector2>>(checkData, &checkData->checkPoints);
        m_removePoints.clear();
    }
    // A pen 100 pixels wide at brushScale 1 gives 0.5. Without a painter or pen texture the former
    // size stays.
    if (RenderTexturePainter* p = m_painter.get(); p && p->penTex)
        m_lerpSize = {p->brushScale * float(p->penTex->width()) * 0.005f,
                      p->brushScale * float(p->penTex->height()) * 0.005f};
}

void PaintCompleteChecker::SetDataByTexture(Texture* texture, Texture* penTexture, float brushScale,
                                            uint8_t minAlpha) {
    auto data = ScribbleCheckData::FromTexture(texture, penTexture, brushScale, minAlpha);
    if (!data) return;
    checkData = std::move(data);
    Reset();
}

void PaintCompleteChecker::Start() {
    // The painter must be found before Reset, which reads the brush size from it.
    m_painter = GetComponent<RenderTexturePainter>();
    Reset();
}

void PaintCompleteChecker::Warn(uint32_t once, const std::string& text) {
    // Each warning has its own bit, so each kind is logged once per component.
    if (warned_ & once) return;
    warned_ |= once;
    Debug::LogWarning("PaintCompleteChecker on \"" + gameObject()->Path() + "\": " + text);
}

bool PaintCompleteChecker::ToLocal(Vector3 screenPos, Camera* camera, Vector3& local) {
    if (!camera) camera = Camera::main();
    if (!camera) {
        Warn(kCheckerNoCamera, "no camera to turn screen points into local points; nothing is checked");
        return false;
    }
    local = transform()->InverseTransformPoint(camera->ScreenToWorldPoint(screenPos));
    return true;
}

void PaintCompleteChecker::Drawing(Vector3 screenPos, Camera* camera) {
    if (!m_checkPoints) return;
    Vector3 local;
    if (!ToLocal(screenPos, camera, local)) return;
    // The first sample of a stroke becomes its own previous point, so the distance is 0 and
    // nothing is removed until the pointer moves.
    if (!m_isDown) {
        m_prevMousePosition = local;
        m_isDown = true;
    }
    const Vector2 from(m_prevMousePosition.x, m_prevMousePosition.y), to(local.x, local.y);
    m_prevMousePosition = local;
    const float d = Vector2::Distance(from, to);
    if (!(d > 0)) return;
    const float m = std::min(m_lerpSize.x, m_lerpSize.y);
    if (!(m > 0)) {
        Warn(kNoBrush,
             "the painter's brush size is not known (no pen texture, or brushScale 0); nothing is checked");
        return;
    }
    // Probes stand m apart with a radius of 0.75 m, so neighbouring circles overlap. For d = 1 and
    // m = 0.4 they fall at 0, 0.4 and 0.8 with radius 0.3; the end point is probed as the start of
    // the next segment.
    const float radius = 0.75f * m;
    for (int i = 0;; ++i) {  // whole steps, so a long segment cannot stall on rounding
        const float t = float(i) * m;
        if (!(t < d)) break;
        TakeWithin(*m_checkPoints, nullptr, from + (to - from) * (t / d), radius);
    }
}

void PaintCompleteChecker::ClickDraw(Vector3 screenPos, Camera* camera, bool isReverse) {
    if (!m_checkPoints) return;
    Vector3 local;
    if (!ToLocal(screenPos, camera, local)) return;
    const Vector2 probe(local.x, local.y);
    const float radius = 0.75f * std::min(m_lerpSize.x, m_lerpSize.y);
    // Reverse brings back only points that ClickDraw took earlier; Drawing passes no second list,
    // so its points return only through Reset.
    if (isReverse)
        TakeWithin(m_removePoints, m_checkPoints.get(), probe, radius);
    else
        TakeWithin(*m_checkPoints, &m_removePoints, probe, radius);
}
