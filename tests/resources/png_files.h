#pragma once
// Small PNG files for the loader tests, written through libpng (zlib gives a spliced chunk its CRC).
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "resources/png_encode.h"

// A width × height PNG of the given RGBA8 pixels, top row first; folders are created as needed.
inline bool WritePngPixels(const std::string& file, int width, int height, const std::vector<uint8_t>& rgba) {
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::string error;
    return WritePngFile(file, rgba.data(), width, height, static_cast<size_t>(width) * 4, error);
}

// A width × height PNG filled with one colour (RGBA8).
inline bool WritePng(const std::string& file, int width, int height, const uint8_t rgba[4]) {
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = rgba[i % 4];
    return WritePngPixels(file, width, height, pixels);
}

// A width × height PNG without alpha channel (RGB, one grey level); with `transparencyChunk` a tRNS chunk
// (which makes that grey transparent) follows the header.
inline bool WriteRgbPng(const std::string& file, int width, int height, bool transparencyChunk) {
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    const std::vector<uint8_t> grey(static_cast<size_t>(width) * height * 3, 0x80);
    std::string error;
    const bool ok = WritePngFile(file, grey.data(), width, height, static_cast<size_t>(width) * 3, error, 3);
    if (!ok || !transparencyChunk) return ok;
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Length 6, "tRNS", the 16-bit grey of each channel, then the chunk's CRC over type and data.
    std::string chunk("\0\0\0\x06tRNS\0\x80\0\x80\0\x80", 14);
    const auto crc = static_cast<uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(chunk.data() + 4), static_cast<uInt>(chunk.size() - 4)));
    for (int shift : {24, 16, 8, 0}) chunk.push_back(static_cast<char>((crc >> shift) & 0xff));
    constexpr size_t kAfterHeader = 8 + 4 + 4 + 13 + 4;
    bytes.insert(kAfterHeader, chunk);
    std::ofstream(file, std::ios::binary) << bytes;
    return true;
}

// The start of a PNG of width × height: its signature and a valid header chunk, and no pixels. Enough
// for what reads only the header; decoding it fails.
inline void WritePngHeaderOnly(const std::string& file, uint32_t width, uint32_t height) {
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (uint32_t v : {width, height})
        for (int shift : {24, 16, 8, 0}) bytes.push_back(static_cast<char>((v >> shift) & 0xff));
    bytes += std::string("\x08\x02\0\0\0", 5);  // 8-bit RGB
    const auto crc =
        static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(bytes.data() + 12), 4 + 13));
    for (int shift : {24, 16, 8, 0}) bytes.push_back(static_cast<char>((crc >> shift) & 0xff));
    std::ofstream(file, std::ios::binary) << bytes;
}

inline void WriteText(const std::string& file, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::ofstream(file, std::ios::binary) << text;
}
