#pragma once
// Where the play scene's bars and lists sit among their parents' children, and the camera's zoom with
// the whole scene in view.
namespace DressUpCanvas {

inline constexpr int kMakeUpBar = 2, kDressUpBar = 3;    // children of mainCanvas
inline constexpr int kDressUpList = 0, kMakeUpList = 1;  // children of selectionPanel
inline constexpr float kZoomedOut = 0.2256447f;

}  // namespace DressUpCanvas
