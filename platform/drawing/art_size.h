#pragma once
// The art's reference canvas: every picture is drawn for a 1080 × 1920 portrait screen, a phone's.
constexpr int kArtWidth = 1080;
constexpr int kArtHeight = 1920;
