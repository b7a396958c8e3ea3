#pragma once
// Decoding a PNG file into RGBA8 pixels, top row first, alpha not premultiplied. It touches nothing
// shared, so a texture can decode ahead of need on a worker thread while the frames go on.
#include <cstdint>
#include <string>
#include <vector>

struct DecodedPicture {
    std::vector<uint8_t> rgba;  // width × height × 4 bytes; empty when the file could not be decoded
    int width = 0;
    int height = 0;
    std::string error;  // why it could not be decoded

    // Decoded, and of the size its header promised when the file was found.
    bool Fits(int expectedWidth, int expectedHeight) const {
        return error.empty() && width == expectedWidth && height == expectedHeight;
    }
};

DecodedPicture DecodePngFile(const std::string& file);
