#pragma once
// A painter's vector stroke segment: a round cap of radius `radius` at each end (a strip of wedges
// every 0.2 radians, linking the two caps, whose triangles wind both ways) and the quad between them,
// every vertex at texture coordinate (0.5, 0.5), drawn with GL in the current projection and pass
// material. A segment of length zero draws the caps only.
#include "core/math.h"

void DrawRoundSegment(Vector3 previous, Vector3 current, float radius);
