#pragma once
// Writing 8-bit pixels, top row first, as a PNG file: RGBA, or RGB for a picture without alpha.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Encodes `width` × `height` pixels of `channels` bytes each (4: RGBA, 3: RGB), the rows `rowBytes`
// apart, into `out`. False with `error` set to why.
bool EncodePng(const uint8_t* pixels, int width, int height, size_t rowBytes, std::vector<uint8_t>& out,
               std::string& error, int channels = 4);

// Encodes as above and writes the file with every write checked (core/whole_file.h): false with
// `error` set to why, and no partial file left, when it cannot be written whole.
bool WritePngFile(const std::string& file, const uint8_t* pixels, int width, int height, size_t rowBytes,
                  std::string& error, int channels = 4);
