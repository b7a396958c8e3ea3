#pragma once
// Small PNG files for the loader tests, written through SDL_image (zlib gives a spliced chunk its CRC).
#include <SDL_image.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// A width × height PNG filled with one colour (RGBA8); folders are created as needed.
inline bool WritePng(const std::string& file, int width, int height, const uint8_t rgba[4]) {
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(s->pitch) * y;
        for (int x = 0; x < width; ++x)
            for (int k = 0; k < 4; ++k) row[x * 4 + k] = rgba[k];
    }
    const bool ok = IMG_SavePNG(s, file.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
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

inline void WriteText(const std::string& file, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::ofstream(file, std::ios::binary) << text;
}
