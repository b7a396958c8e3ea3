#pragma once
// ContentSizeFitter: sizes its node to the preferred size of the layout group on the same node, on the
// axes set to PreferredSize; the node grows and shrinks around its pivot (a content pinned at the top of
// a scroll view by a top pivot grows downwards). Without a layout group on the node it does nothing.
#include "core/component.h"
#include "ui/enum_field.h"

class ContentSizeFitter : public Component {
  public:
    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

template <>
struct EnumNames<ContentSizeFitter::FitMode> {
    static constexpr const char* kind = "fit mode: \"Unconstrained\" or \"PreferredSize\"";
    static constexpr EnumItem<ContentSizeFitter::FitMode> items[] = {
        {ContentSizeFitter::FitMode::Unconstrained, "Unconstrained"},
        {ContentSizeFitter::FitMode::PreferredSize, "PreferredSize"}};
};
