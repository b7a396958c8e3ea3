#include "resources/png_encode.h"

#include <png.h>

bool WritePngFile(const std::string& file, const uint8_t* pixels, int width, int height, size_t rowBytes,
                  std::string& error, int channels) {
    if (width <= 0 || height <= 0 || (channels != 3 && channels != 4) ||
        rowBytes < static_cast<size_t>(width) * static_cast<size_t>(channels)) {
        error = "no pixels to write";
        return false;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    // For 8-bit pixels the row stride counts bytes.
    if (!png_image_write_to_file(&image, file.c_str(), 0, pixels, static_cast<png_int_32>(rowBytes),
                                 nullptr)) {
        error = image.message;
        png_image_free(&image);
        return false;
    }
    return true;
}
