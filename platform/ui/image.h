#pragma once
// Image: a sprite drawn in the node's rectangle, tinted by its colour. A Filled image shows only the
// part `fillAmount` (0 to 1, clamped) of it, growing from `fillOrigin` by `fillMethod`:
//   Horizontal: 0 left, 1 right;  Vertical: 0 bottom, 1 top;
//   Radial360: 0 bottom, 1 right, 2 top, 3 left, turning clockwise when `fillClockwise` is set.
#include "resources/sprite.h"
#include "ui/clamped01.h"
#include "ui/enum_field.h"
#include "ui/graphic.h"

class Tweener;

class Image : public Graphic {
  public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    Sprite* sprite = nullptr;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    Clamped01 fillAmount = 1.0f;
    bool preserveAspect = false;

    Tweener DOFillAmount(float endFill, float duration);
};

template <>
struct EnumNames<Image::Type> {
    static constexpr const char* kind = "image type: \"Simple\" or \"Filled\"";
    static constexpr EnumItem<Image::Type> items[] = {{Image::Type::Simple, "Simple"},
                                                      {Image::Type::Filled, "Filled"}};
};

template <>
struct EnumNames<Image::FillMethod> {
    static constexpr const char* kind = "fill method: \"Horizontal\", \"Vertical\" or \"Radial360\"";
    static constexpr EnumItem<Image::FillMethod> items[] = {{Image::FillMethod::Horizontal, "Horizontal"},
                                                            {Image::FillMethod::Vertical, "Vertical"},
                                                            {Image::FillMethod::Radial360, "Radial360"}};
};
