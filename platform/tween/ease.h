#pragma once
// Easing curves: the standard (Penner) set, named as scene files and game code name them.
#include <optional>
#include <string_view>

enum class Ease {
    Unset,  // the tween system's default, OutQuad
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;
// Overshoot of the Back curves (InOutBack uses it times 1.525).
inline constexpr float kBackOvershoot = 1.70158f;

// The eased fraction for t in [0, 1]: exactly 0 at t <= 0 and exactly 1 at t >= 1; in between Back and
// Elastic leave [0, 1].
float EaseValue(Ease ease, float t);

// "OutBack" -> Ease::OutBack; letter case is ignored ("inBack", "OUTQUAD"); nothing for other texts.
std::optional<Ease> EaseFromName(std::string_view name);
// The name as EaseFromName reads it ("OutBack"); "Unset" for Ease::Unset.
std::string_view EaseName(Ease ease);
