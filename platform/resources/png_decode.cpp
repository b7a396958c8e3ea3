/*
 * Decodes through libpng's simplified API in two steps, header then pixels, with the size check
 * between them; each failure returns early with error set and no pixels.
 */
#include "resources/png_decode.h"

#include <png.h>

#include "resources/png_header.h"

DecodedPicture DecodePngFile(const std::string& file) {
    DecodedPicture out;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) {
        out.error = image.message;
        png_image_free(&image);
        return out;
    }
    // The file may have changed since its header was read: its size is checked again before allocating.
    if (image.width > kMaxPictureSide || image.height > kMaxPictureSide) {
        out.error = "unusable image size " + std::to_string(image.width) + "x" + std::to_string(image.height);
        png_image_free(&image);
        return out;
    }
    // Set before PNG_IMAGE_SIZE, which depends on the format: 10 by 10 pixels in RGBA need 400
    // bytes.
    image.format = PNG_FORMAT_RGBA;
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
        out.error = image.message;
        out.rgba.clear();
        png_image_free(&image);
        return out;
    }
    // Set only on success, so a failed decode keeps a size of 0 by 0.
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    return out;
}
