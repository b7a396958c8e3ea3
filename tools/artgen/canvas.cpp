/*
 * Rig drawings run in a cairo context whose transform turns rig units into pixels with y up, while
 * flat drawings work directly in pixels with y down. For a rig sprite the full box is rendered
 * first, a pixel scan finds the drawn area, that area is copied to a smaller image, and the pivot
 * follows from the crop offset. Each context is destroyed before its image is read or handed out.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace artgen {

namespace {

Surface NewImage(int w, int h) {
    return Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
}

cairo_t* NewContext(cairo_surface_t* s) {
    cairo_t* cr = cairo_create(s);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    return cr;
}

}  // namespace

bool OpaqueBounds(cairo_surface_t* image, PixelRect& out) {
    // Pending drawing must reach memory before the raw pixels are read.
    cairo_surface_flush(image);
    const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y) {
        // Rows are stepped by stride, since cairo may pad them beyond w * 4 bytes.
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        int first = -1, last = -1;
        for (int x = 0; x < w; ++x) {
            // ARGB32 pixels are native-endian words with alpha in the top byte, so even alpha 1
            // counts as drawn.
            if (row[x] >> 24) {
                first = x;
                break;
            }
        }
        if (first < 0) continue;
        for (int x = w - 1; x >= first; --x) {
            if (row[x] >> 24) {
                last = x;
                break;
            }
        }
        x0 = std::min(x0, first);
        x1 = std::max(x1, last);
        y0 = std::min(y0, y);
        y1 = y;
    }
    if (x1 < 0) return false;
    out = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    return true;
}

Sprite DrawRigSprite(const Box& box, double ppu, double rest_scale, const DrawFn& draw) {
    const int w = static_cast<int>(std::ceil((box.x1 - box.x0) * ppu));
    const int h = static_cast<int>(std::ceil((box.y1 - box.y0) * ppu));
    Surface full = NewImage(w, h);
    cairo_t* cr = NewContext(full.get());
    UseRigSpace(cr, box, ppu);
    draw(cr);
    cairo_destroy(cr);

    Sprite out;
    out.ppu = ppu * rest_scale;
    PixelRect r;
    // A drawing without visible pixels keeps the full image and the centre pivot, as there is
    // nothing to crop to.
    if (!OpaqueBounds(full.get(), r)) {
        out.image = std::move(full);
        return out;
    }
    Surface crop = NewImage(r.w, r.h);
    cairo_t* cc = cairo_create(crop.get());
    cairo_set_source_surface(cc, full.get(), -r.x, -r.y);
    cairo_set_operator(cc, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cc);
    cairo_destroy(cc);
    const double ox = -box.x0 * ppu, oy = box.y1 * ppu;  // rig origin in the full image
    // With box (-2, -1, 2, 3) at ppu 10 the origin is at (20, 30); a crop at (10, 5) of 20 x 30
    // gives the pivot (0.5, 5 / 30).
    out.pivot_x = (ox - r.x) / r.w;
    out.pivot_y = (r.y + r.h - oy) / r.h;
    out.image = std::move(crop);
    return out;
}

Sprite DrawFlatSprite(int w, int h, double ppu, const DrawFn& draw) {
    Sprite out;
    out.image = NewImage(w, h);
    out.ppu = ppu;
    cairo_t* cr = NewContext(out.image.get());
    draw(cr);
    cairo_destroy(cr);
    return out;
}

void FitRigBox(cairo_t* cr, const Box& view, double x, double y, double size) {
    const double bw = view.x1 - view.x0, bh = view.y1 - view.y0;
    // The longer side decides the scale.
    const double s = size / std::max(bw, bh);
    cairo_translate(cr, x + (size - bw * s) / 2, y + (size - bh * s) / 2);
    cairo_scale(cr, s, -s);
    cairo_translate(cr, -view.x0, -view.y1);
}

void UseRigSpace(cairo_t* cr, const Box& box, double ppu) {
    cairo_translate(cr, -box.x0 * ppu, box.y1 * ppu);
    cairo_scale(cr, ppu, -ppu);
}

bool WritePng(cairo_surface_t* image, const std::string& file, std::string& error) {
    const cairo_status_t st = cairo_surface_write_to_png(image, file.c_str());
    if (st == CAIRO_STATUS_SUCCESS) return true;
    error = "cannot write " + file + ": " + cairo_status_to_string(st);
    return false;
}

}  // namespace artgen
