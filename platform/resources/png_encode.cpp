/*
 * Encodes pixels as a PNG in memory with libpng's simplified API, and writes the finished bytes to
 * a file as a separate step.
 */
#include "resources/png_encode.h"

#include <png.h>

#include "core/whole_file.h"

bool EncodePng(const uint8_t* pixels, int width, int height, size_t rowBytes, std::vector<uint8_t>& out,
               std::string& error, int channels) {
    // Rows may carry padding but may not be shorter than their pixels: a width of 10 with 4
    // channels needs rowBytes of at least 40, with 3 channels at least 30.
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
    // The first call sizes the encoding, the second writes it. For 8-bit pixels the stride counts bytes.
    const auto stride = static_cast<png_int_32>(rowBytes);
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels, stride, nullptr)) {
        error = image.message;
        png_image_free(&image);
        return false;
    }
    out.resize(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels, stride, nullptr)) {
        error = image.message;
        png_image_free(&image);
        return false;
    }
    // libpng leaves the number of bytes it wrote in size, so out ends exactly where the PNG does.
    out.resize(size);
    return true;
}

bool WritePngFile(const std::string& file, const uint8_t* pixels, int width, int height, size_t rowBytes,
                  std::string& error, int channels) {
    std::vector<uint8_t> png;
    // The && stops at a failed encode, so the file is not touched then and error keeps the
    // encoder's reason.
    return EncodePng(pixels, width, height, rowBytes, png, error, channels) &&
           WriteWholeFile(file, png, error);
}
