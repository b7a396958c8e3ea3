/*
 * Sets the static size that Screen's readers share, at least 1 × 1.
 */
#include "render/screen.h"

#include <algorithm>

void Screen::SetSize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}
