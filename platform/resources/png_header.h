#pragma once
// Reads the size of a PNG file from its header without decoding the image, and whether every pixel is
// opaque by its format (no alpha channel and no transparency chunk), which saves decoding a picture
// only to look at its alpha.
#include <string>

// The largest picture side the game takes (the largest texture side GPUs commonly take), and the most
// pixels one picture may have (64 MB decoded; the largest of the art pack has 2.1 million).
constexpr int kMaxPictureSide = 16384;
constexpr long long kMaxPicturePixels = 4096LL * 4096;

// Whether a picture of this size can be taken.
constexpr bool UsablePictureSize(long long width, long long height) {
    return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
           width * height <= kMaxPicturePixels;
}

struct PngHeader {
    enum class Status { Ok, Missing, Damaged };
    Status status = Status::Missing;
    int width = 0;
    int height = 0;
    bool opaque = false;  // known to have no transparent pixel
    std::string problem;  // what is wrong when Damaged
};

// Missing when no file can be opened at the path; Damaged for anything but a regular file holding a
// PNG of a usable size.
PngHeader ReadPngHeader(const std::string& file);
