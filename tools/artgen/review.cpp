/*
 * Builds the two pictures used to judge a pack by eye. MakeCell shrinks a sprite onto a
 * checkerboard thumbnail, and WriteContactSheet lays such thumbnails out in a captioned grid.
 * WriteRigPreview stacks sprites from the pack folder in layer order, using their manifest entries
 * to line them up, so those PNGs must already be on disk. It shows each bride at full length and
 * the first one again, enlarged, in a panel on the right.
 */
#include "review.h"

#include <algorithm>
#include <cmath>

#include "rig.h"

namespace artgen {

namespace fs = std::filesystem;

namespace {

constexpr int kCell = 144;
// A grid slot leaves 12 pixels on each side of the thumbnail and 40 in height for the gap above it
// and two caption lines.
constexpr int kCellW = 168, kCellH = 184, kColumns = 32;

void Checker(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 0.93, 0.93, 0.93);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.84, 0.84, 0.84);
    for (int j = 0; j * 12 < h; ++j) {
        // Odd rows start one square further right, which makes the chequer; the clip trims squares
        // that cross the edge.
        for (int i = j % 2; i * 12 < w; i += 2) cairo_rectangle(cr, x + i * 12, y + j * 12, 12, 12);
    }
    cairo_fill(cr);
    cairo_restore(cr);
}

void Caption(cairo_t* cr, const std::string& text, double x, double y, double max_w, bool bold) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 10);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    // Shrinks only text that is too wide: 200 pixels at size 10 with 160 allowed becomes size 8.
    if (ext.x_advance > max_w) cairo_set_font_size(cr, 10 * max_w / ext.x_advance);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
}

// Paints a pack sprite so that its rig origin lands at (ox, oy) with k pixels per rig unit.
void PaintOnRig(cairo_t* cr, cairo_surface_t* img, const ManifestEntry& e, double rest_scale, double ox,
                double oy, double k) {
    cairo_save(cr);
    cairo_translate(cr, ox, oy);
    // Image pixels divided by ppu are sprite units, rest_scale turns those into rig units and k
    // into output pixels: 15 * 1 / 100 = 0.15.
    const double s = k * rest_scale / e.ppu;
    cairo_scale(cr, s, s);
    // The pivot is measured from the bottom but cairo's y runs down, hence 1 - pivot_y. A 400 by
    // 200 image with pivot (0.5, 0.25) is placed at (-200, -150), which puts its pivot on the
    // origin.
    cairo_set_source_surface(cr, img, -e.pivot_x * e.w, -(1 - e.pivot_y) * e.h);
    // The filter belongs to the source pattern, so it has to be set after the source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

}  // namespace

Surface MakeCell(cairo_surface_t* image) {
    Surface cell(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kCell, kCell));
    cairo_t* cr = cairo_create(cell.get());
    Checker(cr, 0, 0, kCell, kCell);
    const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    // Capped at 1 so small sprites keep their size: 300 by 150 scales by 0.48 to 144 by 72, while
    // 100 by 50 is only centred.
    const double s = std::min(1.0, static_cast<double>(kCell) / std::max(w, h));
    cairo_translate(cr, (kCell - w * s) / 2, (kCell - h * s) / 2);
    cairo_scale(cr, s, s);
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_destroy(cr);
    return cell;
}

bool WriteContactSheet(const std::vector<SheetCell>& cells, const fs::path& file, std::string& error) {
    // Rounds up, so 33 cells need 2 rows; the max below keeps an empty list from asking for an
    // image of zero height.
    const int rows = static_cast<int>((cells.size() + kColumns - 1) / kColumns);
    Surface sheet(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, kColumns * kCellW, std::max(1, rows) * kCellH));
    cairo_t* cr = cairo_create(sheet.get());
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    for (size_t i = 0; i < cells.size(); ++i) {
        const double x = static_cast<double>(i % kColumns) * kCellW,
                     y = static_cast<double>(i / kColumns) * kCellH;
        const double ix = x + (kCellW - kCell) / 2.0;
        // A null cell leaves its slot white but still gets its caption.
        if (cells[i].cell) {
            cairo_set_source_surface(cr, cells[i].cell, ix, y + 4);
            cairo_paint(cr);
        }
        const std::string& p = cells[i].path;
        // The folder part and the file name go on separate lines: "a/b/c" becomes "a/b/" above
        // "c".
        const size_t slash = p.rfind('/');
        cairo_set_source_rgb(cr, 0.35, 0.35, 0.4);
        Caption(cr, slash == std::string::npos ? "" : p.substr(0, slash + 1), x + 4, y + kCell + 18,
                kCellW - 8, false);
        cairo_set_source_rgb(cr, 0.05, 0.05, 0.1);
        Caption(cr, slash == std::string::npos ? p : p.substr(slash + 1), x + 4, y + kCell + 32, kCellW - 8,
                true);
    }
    cairo_destroy(cr);
    return WritePng(sheet.get(), file.string(), error);
}

bool WriteRigPreview(const std::vector<std::vector<PreviewLayer>>& brides,
                     const std::map<std::string, ManifestEntry>& entries, const fs::path& pack_dir,
                     const fs::path& file, std::string& error) {
    constexpr double kFull = 15, kZoom = 55;
    constexpr int kFullW = 400, kZoomW = 820, kHeight = 1040;
    // One column for each bride plus the zoom panel: two brides give 2 * 400 + 820 = 1620 pixels.
    const int width = static_cast<int>(brides.size()) * kFullW + kZoomW;
    Surface out(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, kHeight));
    cairo_t* cr = cairo_create(out.get());
    cairo_set_source_rgb(cr, 0.99, 0.95, 0.9);
    cairo_paint(cr);
    for (size_t b = 0; b < brides.size(); ++b) {
        std::vector<std::pair<const rig::Layer*, const PreviewLayer*>> stack;
        for (const PreviewLayer& l : brides[b]) stack.push_back({&rig::GetLayer(l.layer), &l});
        // Low orders are painted first and covered by higher ones; layers of equal order keep the
        // sequence in which the bride lists them.
        std::stable_sort(stack.begin(), stack.end(),
                         [](const auto& a, const auto& c) { return a.first->order < c.first->order; });
        for (const auto& [layer, pl] : stack) {
            const auto it = entries.find(pl->path);
            if (it == entries.end()) {
                error = "rig preview: " + pl->path + " is not in the pack";
                // The context is a raw pointer, so each early return has to release it by hand.
                cairo_destroy(cr);
                return false;
            }
            Surface img(
                cairo_image_surface_create_from_png((pack_dir / (pl->path + ".png")).string().c_str()));
            // On failure cairo returns a surface carrying an error status, not a null pointer, so
            // the status is what must be checked.
            if (cairo_surface_status(img.get()) != CAIRO_STATUS_SUCCESS) {
                error = "rig preview: cannot read " + pl->path;
                cairo_destroy(cr);
                return false;
            }
            PaintOnRig(cr, img.get(), it->second, layer->rest_scale, b * kFullW + kFullW / 2.0, 110, kFull);
            if (b == 0) {
                cairo_save(cr);
                const double zx = brides.size() * kFullW;
                cairo_rectangle(cr, zx, 0, kZoomW, kHeight);
                // Confines the enlarged layers to the panel, since at 55 pixels per unit they
                // could reach into the columns on the left.
                cairo_clip(cr);
                PaintOnRig(cr, img.get(), it->second, layer->rest_scale, zx + kZoomW / 2.0, 470, kZoom);
                cairo_restore(cr);
            }
        }
    }
    // The surface survives this because `out` holds its own reference.
    cairo_destroy(cr);
    return WritePng(out.get(), file.string(), error);
}

}  // namespace artgen
