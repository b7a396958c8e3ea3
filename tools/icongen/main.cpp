// bd_icongen <picture.png> <out dir> <name>: the desktop icon in the hicolor theme's sizes, each drawn
// from the picture (square, or centred in a square) with cairo's best filter:
//   <out dir>/hicolor/<N>x<N>/apps/<name>.png   for N in 16, 24, 32, 48, 64, 128, 256
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {
constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};

// Fits the longer side to the icon and centres the other. A 300 by 200 picture at size 48 has
// scale 0.16, is drawn 48 by 32 and starts 8 pixels down; the margins stay transparent because a
// new ARGB32 surface is clear.
bool WriteSize(cairo_surface_t* picture, int size, const std::filesystem::path& file, std::string& error) {
    const double w = cairo_image_surface_get_width(picture), h = cairo_image_surface_get_height(picture);
    const double scale = size / std::max(w, h);
    cairo_surface_t* icon = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(icon);
    // Comes before the scale so that the offset counts in icon pixels, not picture pixels.
    cairo_translate(cr, (size - w * scale) / 2, (size - h * scale) / 2);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, picture, 0, 0);
    // The filter belongs to the source pattern, so it has to be set after the picture becomes the
    // source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    cairo_destroy(cr);
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // A folder that cannot be created is reported as a write error, and the PNG is not attempted.
    const cairo_status_t status =
        ec ? CAIRO_STATUS_WRITE_ERROR : cairo_surface_write_to_png(icon, file.c_str());
    cairo_surface_destroy(icon);
    if (status != CAIRO_STATUS_SUCCESS)
        error = "cannot write " + file.string() + ": " + cairo_status_to_string(status);
    return status == CAIRO_STATUS_SUCCESS;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: bd_icongen <picture.png> <out dir> <name>\n");
        return 2;
    }
    cairo_surface_t* picture = cairo_image_surface_create_from_png(argv[1]);
    // cairo returns an error surface instead of null, so the status must be checked, and the
    // surface still has to be destroyed.
    if (cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS ||
        cairo_image_surface_get_width(picture) <= 0) {
        std::fprintf(stderr, "bd_icongen: cannot read the picture %s: %s\n", argv[1],
                     cairo_status_to_string(cairo_surface_status(picture)));
        cairo_surface_destroy(picture);
        return 1;
    }
    std::string error;
    int status = 0;
    // Stops at the first size that fails; smaller icons already written stay on disk, and the exit
    // status is 1.
    for (int size : kSizes) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        if (!WriteSize(picture, size,
                       std::filesystem::path(argv[2]) / "hicolor" / folder / "apps" /
                           (std::string(argv[3]) + ".png"),
                       error)) {
            std::fprintf(stderr, "bd_icongen: %s\n", error.c_str());
            status = 1;
            break;
        }
    }
    cairo_surface_destroy(picture);
    return status;
}
