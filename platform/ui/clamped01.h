#pragma once
// Clamped01: a float that always lies in [0, 1]. Fill amounts and group alphas use it, so that game code
// may write `image->fillAmount += 0.051f` and find the bar full (1) rather than past full.
#include "core/math.h"
#include "core/reflection.h"

class Clamped01 {
  public:
    constexpr Clamped01() = default;
    Clamped01(float v) : v_(Mathf::Clamp01(v)) {}
    operator float() const { return v_; }
    Clamped01& operator=(float v) {
        v_ = Mathf::Clamp01(v);
        return *this;
    }
    Clamped01& operator+=(float d) { return *this = v_ + d; }
    Clamped01& operator-=(float d) { return *this = v_ - d; }

  private:
    float v_ = 1.0f;
};

// A number; values outside [0, 1] are clamped, as they would be when set from code.
template <>
struct FieldTraits<Clamped01> {
    static constexpr const char* kind = "number from 0 to 1";
    static bool Read(const Json& j, Clamped01& out, LoadContext& ctx);
    static void Write(Clamped01 v, Json& out);
};
