#pragma once
// Text: a line or paragraph of text in the node's rectangle, placed by `alignment`.
#include <string>

#include "ui/graphic.h"
#include "ui/text_anchor.h"

class Text : public Graphic {
  public:
    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
};
