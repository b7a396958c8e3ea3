#pragma once
// Screen: the size of the window (or of the headless frame) in pixels, set by the app driver.
#include "drawing/art_size.h"

class Screen {
  public:
    static constexpr int kDefaultWidth = kArtWidth;
    static constexpr int kDefaultHeight = kArtHeight;

    static int width() { return width_; }
    static int height() { return height_; }
    // Sizes below 1 pixel are raised to 1.
    static void SetSize(int width, int height);

  private:
    static inline int width_ = kDefaultWidth;
    static inline int height_ = kDefaultHeight;
};
