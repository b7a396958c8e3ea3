#pragma once
// PenSetting: what a pen toggle of the paint-canvas toolbar stands for beside its picture. A colourful
// pen draws colour-cycling lines; a raw-image pen stamps its picture in its own colours (the pen colour
// is white, whichever colour swatch is on).
#include "core/component.h"

class PenSetting : public Component {
  public:
    bool isColorful = false;  // scene
    bool isRawImg = false;    // scene
};
