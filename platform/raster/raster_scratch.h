#pragma once
// The working rows of one drawing thread: sampled source rows and the per-column sampling tables of a
// scaled copy. They keep their size from call to call, so a steady frame allocates nothing.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "raster/texel_position.h"

struct RasterScratch {
    std::vector<uint32_t> sampled;  // one target row of source colours
    std::vector<uint32_t> tinted;   // the same, tinted
    std::vector<uint32_t> mixed;    // two source rows mixed
    std::vector<int32_t> first;
    std::vector<uint16_t> weight;
    std::vector<TexelPosition> rows;  // the source rows of a scaled copy's target rows

    // Room for `columns` target columns and `texels` source texels.
    void Reserve(int columns, int texels) {
        if (sampled.size() < static_cast<size_t>(columns)) {
            sampled.resize(columns);
            tinted.resize(columns);
            first.resize(columns);
            weight.resize(columns);
        }
        if (mixed.size() < static_cast<size_t>(texels)) mixed.resize(texels);
    }
};
