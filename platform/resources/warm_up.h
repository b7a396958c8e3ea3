#pragma once
// WarmUp: pictures to make ready for drawing before they are first drawn. Game code that knows what a
// coming tap or mode will show (the skin tones of an open skin-tone panel, the makeup mode's bars and
// brushes behind the mode switch's loading ring) asks for them here; the renderer that draws the
// frames takes the requests and decodes and uploads them a little each frame, decoding on a worker,
// so that the frame of the tap finds them ready. Textures made by code (a painter's canvas) are only
// uploaded. Asking again for a ready picture costs nothing.
#include <memory>
#include <vector>

#include "resources/texture.h"

class WarmUp {
  public:
    static void Request(const std::shared_ptr<Texture>& texture);
    // The requests since the last call, oldest first (taken by the renderer).
    static std::vector<std::weak_ptr<Texture>> Take();
};
