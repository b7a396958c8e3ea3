#pragma once
// Text: a line or paragraph of text in the node's rectangle, placed by `alignment`. With
// `resizeTextForBestFit`, a text too tall for the rectangle once wrapped (a long name on a small
// plate) is drawn smaller, down to `resizeTextMinSize`.
#include <string>

#include "ui/graphic.h"
#include "ui/text_anchor.h"

class Text : public Graphic {
  public:
    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
};
