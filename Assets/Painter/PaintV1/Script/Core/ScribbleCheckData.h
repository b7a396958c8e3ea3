#pragma once
// ScribbleCheckData: a saved set of check points for the coverage checker, in the painter object's
// local units (0.01 per canvas pixel, origin at the canvas centre, y upwards). One set may be shared by
// several checkers (std::shared_ptr); a checker with canResetData false consumes its points.
//
// Scene values (field type std::shared_ptr<ScribbleCheckData>):
//   null                                                   no set
//   {"gridSize": [gx, gy], "checkPoints": [[x, y], ...]}   a saved set
//   {"texture": PATH, "penTexture": PATH, "brushScale": S, "minAlpha": A}
//                                                          built when the scene loads, as FromTexture
//                                                          builds it (brushScale 1 and minAlpha 0 when
//                                                          left out); a missing picture gives no set
#include <cstdint>
#include <memory>
#include <vector>

#include "core/math.h"
#include "core/reflection.h"

class Texture;

class ScribbleCheckData {
  public:
    Vector2 gridSize{};                // grid step in pixels the points were built with (informative)
    std::vector<Vector2> checkPoints;  // local units

    // One point per gx × gy cell of the picture's pixels whose alpha is above minAlpha, with
    // gx = ⌊pen width × brushScale × 0.25⌋ and gy likewise: pixel (x, y), counted from the bottom-left,
    // becomes ((x − width / 2) × 0.01, (y − height / 2) × 0.01) (integer halves). Null, with a logged
    // error, without a picture or pen, or when a grid step would be below 1.
    static std::shared_ptr<ScribbleCheckData> FromTexture(Texture* texture, Texture* penTexture,
                                                          float brushScale, uint8_t minAlpha);
};

template <>
struct FieldTraits<std::shared_ptr<ScribbleCheckData>> {
    static constexpr const char* kind =
        "check points {\"gridSize\": [gx, gy], \"checkPoints\": [[x, y], ...]}, "
        "{\"texture\": PATH, \"penTexture\": PATH, \"brushScale\": S, \"minAlpha\": A} or null";
    static bool Read(const Json& j, std::shared_ptr<ScribbleCheckData>& out, LoadContext& ctx);
    static void Write(const std::shared_ptr<ScribbleCheckData>& v, Json& out);
};
