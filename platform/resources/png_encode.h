#pragma once
// Writing 8-bit pixels, top row first, as a PNG file: RGBA, or RGB for a picture without alpha.
#include <cstddef>
#include <cstdint>
#include <string>

// Writes `width` × `height` pixels of `channels` bytes each (4: RGBA, 3: RGB), the rows `rowBytes`
// apart. False with `error` set to why, when the file cannot be written.
bool WritePngFile(const std::string& file, const uint8_t* pixels, int width, int height, size_t rowBytes,
                  std::string& error, int channels = 4);
