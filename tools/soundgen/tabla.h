#pragma once
// Tabla and dhol strokes (bols) from synthesized hits, and the theka patterns that string them
// into bars.
#include <cstdint>
#include <string>
#include <vector>

#include "sequencer.h"
#include "signal.h"

// One stroke; the right-hand drum is tuned to `tonicHz` (or an octave of it). Bols:
//   'D' dha (na and ge together)   'G' ge (left-hand bass, bending up)   'N' na (ringing rim)
//   'T' tin (open, ringing)        't' te (short closed)                  'K' ka (flat left slap)
//   'B' dhol boom                  '.' rest
// Any other character is a rest as well.
Signal TablaStroke(int rate, char bol, double tonicHz, uint32_t seed);

// The strokes of `bars` bars: bar b plays `theka[b % theka.size()]`, one character per equal
// subdivision of its `beatsPerBar` beats; the first stroke of a bar and of each beat are accented.
// The last bar plays `fill` instead when it is not empty.
std::vector<Note> TablaPart(const std::vector<std::string>& theka, const std::string& fill, int bars,
                            int beatsPerBar, uint32_t seed);
