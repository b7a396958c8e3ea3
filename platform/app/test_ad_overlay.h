#pragma once
// The test ads on screen, drawn over everything in the window and in screenshots, and the player's
// presses on them (window only).
//
// A full-screen ad (interstitial, rewarded, app-open) is a card over a dimmed game that reads "Test Ad"
// with its format and network. Player-driven, an interstitial or app-open ad offers its close button
// after 2 s; a rewarded ad counts down 5 s, grants its reward and then offers the close button, and
// has a skip button until then (closing it early, without the reward). Banners are strips and MRECs
// rectangles at their positions, labelled "Test Ad" too.
//
// Layout is in canvas pixels (1080 × 1920, origin at the bottom left), like the UI.
#include "core/math.h"
#include "core/rect.h"
#include "sdk/test_ads.h"

class DrawList;

namespace TestAdOverlay {
constexpr float kCanvasWidth = 1080;
constexpr float kCanvasHeight = 1920;

// Where a banner or MREC sits.
Rect ViewRect(const AdView& view);
// The parts of a full-screen ad's card.
struct CardLayout {
    Rect card;   // the card; a press on it is a click on the ad
    Rect close;  // the close button (when offered)
    Rect skip;   // the skip button of a player-driven rewarded ad before its reward
};
CardLayout Card();

// Adds the test ads to the frame's list (installed as the frame's top overlay).
void Collect(DrawList& list);

// A press at a point of the engine's screen (bottom-left origin). True when a test ad took it: any press
// while a full-screen ad shows (the game underneath gets none), or a press on a banner or MREC.
bool Press(Vector2 screenPoint);
// Whether a press there would go to a test ad (as Press decides), without pressing.
bool Takes(Vector2 screenPoint);
}  // namespace TestAdOverlay
