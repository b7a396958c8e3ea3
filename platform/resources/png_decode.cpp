/*
 * Decodes a PNG file through libpng's simplified API: open it, read its header, check the size,
 * then read the pixels into a buffer of that size. Each failure returns early with the reason in
 * error and rgba empty.
 */
#include "resources/png_decode.h"

#include <png.h>

#include <cerrno>
#include <cstring>

#include "resources/png_header.h"
#include "resources/regular_file.h"

DecodedPicture DecodePngFile(const std::string& file) {
    DecodedPicture out;
    bool notRegular = false;
    const FileHandle in = OpenRegularFile(file, notRegular);
    if (!in) {
        out.error =
            notRegular ? "not a regular file" : std::string("cannot open the file: ") + std::strerror(errno);
        return out;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_stdio(&image, in.get())) {
        out.error = image.message;
        png_image_free(&image);
        return out;
    }
    // The file may have changed since its header was read: its size is checked again before allocating.
    if (!UsablePictureSize(image.width, image.height)) {
        out.error = "unusable image size " + std::to_string(image.width) + "x" + std::to_string(image.height);
        png_image_free(&image);
        return out;
    }
    // libpng converts whatever colour type the file has to this format. It must be set before
    // PNG_IMAGE_SIZE, which derives the byte count from it: 100 × 50 pixels take 20,000 bytes.
    image.format = PNG_FORMAT_RGBA;
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
        out.error = image.message;
        out.rgba.clear();
        png_image_free(&image);
        return out;
    }
    // Set only on success, so a failed decode stays 0 × 0.
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    return out;
}
