#pragma once
// The decode workers are shared with the textures' own prefetches, below the renderer: see
// resources/decode_workers.h.
#include "resources/decode_workers.h"
