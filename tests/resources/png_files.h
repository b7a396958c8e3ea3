#pragma once
// Small PNG files for the loader tests, written through SDL_image (zlib gives a spliced chunk its CRC).
#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// A width × height PNG of the given RGBA8 pixels, top row first; folders are created as needed.
inline bool WritePngPixels(const std::string& file, int width, int height, const std::vector<uint8_t>& rgba) {
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    for (int y = 0; y < height; ++y)
        std::copy_n(rgba.begin() + static_cast<std::ptrdiff_t>(y) * width * 4, width * 4,
                    static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(s->pitch) * y);
    const bool ok = IMG_SavePNG(s, file.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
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
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
    if (!s) return false;
    SDL_memset(s->pixels, 0x80, static_cast<size_t>(s->pitch) * height);
    const bool ok = IMG_SavePNG(s, file.c_str()) == 0;
    SDL_FreeSurface(s);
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
