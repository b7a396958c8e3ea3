#pragma once
// Redraw: the "something changed" signal of the window's redraw-only-when-changed loop.
//
// The window draws a frame only when the picture can have changed since the last frame it showed;
// otherwise it presents nothing and sleeps until the next event or the next frame time, so an idle
// game costs next to nothing. Two things tell it that a frame must be drawn:
//
//  1. Redraw::Request(), raised by whatever changes the picture outside the frame's draw list or
//     faster than a look at the list would show: a tween that moves (its step after any delay), a
//     routine or delayed call that runs, a particle system with live particles, pointer input, a
//     scene load, a texture or render texture whose pixels change (decodes, paint strokes), a canvas
//     whose tree was rebuilt, the window being exposed or resized. Anything new that shows on the
//     screen — an overlay drawn over the frame, keyframed clips — raises it while it changes.
//  2. A fingerprint of the frame's draw list (DrawList::Fingerprint) that differs from the last shown
//     one: this catches a component that writes a sprite, colour or text field directly.
//
// Request may be called from any thread and costs one atomic increment. The window compares
// requests() with the count it saw when it last drew.
#include <cstdint>

class Redraw {
  public:
    static void Request();
    // How many requests were made since the program started.
    static uint64_t requests();
};
