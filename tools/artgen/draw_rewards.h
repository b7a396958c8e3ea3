// Art of the mini game and the reward offers: the doll's both-hands pictures, the option medallion,
// the gift of the watch-ad object and the gem offer's emblem. Flat drawings are in pixels (origin
// top-left, y down).
#pragma once

#include <cairo.h>

#include <string>

#include "catalogue.h"

namespace artgen {

// One rig sprite holding what `draw` puts on both hands (the layers `left` and `right`), for a doll
// that wears mehndi or bangles as a single layer.
SpriteJob BothHands(std::string path, rig::LayerId left, rig::LayerId right, DrawFn draw);

// The round frame an option of the mini game is shown on.
void OptionMedallion(cairo_t* cr, double size);
// A wrapped gift box with a bow and an "AD" tag.
void Gift(cairo_t* cr, double size);
// A heap of gems under a "+500" banner (the gem offer).
void GemOffer(cairo_t* cr, double w, double h);

}  // namespace artgen
