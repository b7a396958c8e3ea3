/*
 * Rounds a material's float and accepts it only close to a known number: 5.004 gives SrcAlpha, 5.3
 * gives nothing.
 */
#include "paint/blend_factor.h"

#include <cmath>

std::optional<BlendFactor> BlendFactorFromFloat(float value) {
    if (!std::isfinite(value)) return std::nullopt;
    const float nearest = std::round(value);
    if (nearest < 0 || nearest > 10 || std::fabs(value - nearest) > 0.01f) return std::nullopt;
    return static_cast<BlendFactor>(static_cast<int>(nearest));
}
