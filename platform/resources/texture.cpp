#include "resources/texture.h"

#include <SDL_image.h>

#include <cstring>

#include "core/log.h"

namespace {
size_t ByteCount(int width, int height) {
    return static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
}
}  // namespace

Texture::Texture(std::string path, std::string file, int width, int height)
    : path_(std::move(path)),
      file_(std::move(file)),
      width_(width < 0 ? 0 : width),
      height_(height < 0 ? 0 : height) {}

std::shared_ptr<Texture> Texture::FromFile(std::string path, std::string file, int width, int height) {
    return std::shared_ptr<Texture>(new Texture(std::move(path), std::move(file), width, height));
}

std::shared_ptr<Texture> Texture::FromPixels(std::string path, int width, int height,
                                             std::vector<uint8_t> rgba) {
    std::shared_ptr<Texture> texture(new Texture(std::move(path), "", width, height));
    texture->Adopt(std::move(rgba));
    return texture;
}

std::span<const uint8_t> Texture::pixels() {
    if (!decoded_) Decode();
    return pixels_;
}

std::span<uint8_t> Texture::EditPixels() {
    if (!decoded_) Decode();
    ++revision_;
    return pixels_;
}

void Texture::SetPixels(std::vector<uint8_t> rgba) {
    Adopt(std::move(rgba));
}

void Texture::Adopt(std::vector<uint8_t> rgba) {
    if (rgba.size() != ByteCount(width_, height_)) {
        Debug::LogError("texture \"" + path_ + "\": " + std::to_string(rgba.size()) +
                        " bytes of pixels for " + std::to_string(width_) + "x" + std::to_string(height_) +
                        " (RGBA8 needs width x height x 4); using transparent pixels");
        rgba.assign(ByteCount(width_, height_), 0);
    }
    pixels_ = std::move(rgba);
    decoded_ = true;
    ++revision_;
}

void Texture::Decode() {
    std::vector<uint8_t> rgba(ByteCount(width_, height_), 0);
    SDL_Surface* loaded = IMG_Load(file_.c_str());
    SDL_Surface* converted = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (!converted) {
        Debug::LogError("cannot decode image \"" + file_ + "\": " + SDL_GetError() +
                        "; it is drawn as transparent");
    } else if (converted->w != width_ || converted->h != height_) {
        Debug::LogError("image \"" + file_ + "\" changed size since it was loaded (" +
                        std::to_string(width_) + "x" + std::to_string(height_) + ", now " +
                        std::to_string(converted->w) + "x" + std::to_string(converted->h) +
                        "); it is drawn as transparent");
    } else {
        SDL_LockSurface(converted);
        const auto* src = static_cast<const uint8_t*>(converted->pixels);
        const size_t row = static_cast<size_t>(width_) * 4;
        for (int y = 0; y < height_; ++y)
            std::memcpy(rgba.data() + row * y, src + static_cast<size_t>(converted->pitch) * y, row);
        SDL_UnlockSurface(converted);
    }
    if (converted) SDL_FreeSurface(converted);
    if (loaded) SDL_FreeSurface(loaded);
    pixels_ = std::move(rgba);
    decoded_ = true;
    ++revision_;
}
