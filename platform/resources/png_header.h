#pragma once
// Reads the size of a PNG file from its header without decoding the image.
#include <string>

struct PngHeader {
    enum class Status { Ok, Missing, Damaged };
    Status status = Status::Missing;
    int width = 0;
    int height = 0;
    std::string problem;  // what is wrong when Damaged
};

PngHeader ReadPngHeader(const std::string& file);
