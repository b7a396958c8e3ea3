#pragma once
// Reads the size of a PNG file from its header without decoding the image, and whether every pixel is
// opaque by its format (no alpha channel and no transparency chunk), which saves decoding a picture
// only to look at its alpha.
#include <string>

// The largest picture side the game takes (the largest texture side GPUs commonly take).
constexpr int kMaxPictureSide = 16384;

struct PngHeader {
    enum class Status { Ok, Missing, Damaged };
    Status status = Status::Missing;
    int width = 0;
    int height = 0;
    bool opaque = false;  // known to have no transparent pixel
    std::string problem;  // what is wrong when Damaged
};

PngHeader ReadPngHeader(const std::string& file);
