// Review pictures of the pack: the contact sheet of every sprite and the rig preview of full brides.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "canvas.h"
#include "catalogue.h"
#include "manifest_entry.h"

namespace artgen {

// A sprite scaled into one contact-sheet cell, over a checkerboard.
Surface MakeCell(cairo_surface_t* image);

struct SheetCell {
    std::string path;
    cairo_surface_t* cell;
};
bool WriteContactSheet(const std::vector<SheetCell>& cells, const std::filesystem::path& file,
                       std::string& error);

// Stacks the written sprites of each bride on the rig (full figure and face close-up) using the
// manifest's pivots and the rig's rest scales.
bool WriteRigPreview(const std::vector<std::vector<PreviewLayer>>& brides,
                     const std::map<std::string, ManifestEntry>& entries,
                     const std::filesystem::path& pack_dir, const std::filesystem::path& file,
                     std::string& error);

}  // namespace artgen
