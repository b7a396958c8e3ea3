#pragma once
// Small PNG files for the loader tests, written through SDL_image.
#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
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

inline void WriteText(const std::string& file, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::ofstream(file, std::ios::binary) << text;
}
