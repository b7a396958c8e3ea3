// Draws the whole catalogue into an output folder: the PNGs, manifest.json, rig.json, the contact
// sheet and the rig preview.
#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace artgen {

struct PackReport {
    int sprites = 0;
    double seconds = 0;
};

// Removes the PNGs that the manifest.json already in `out_dir` lists and `keep` does not, so that a
// renamed sprite does not linger in the pack. Paths that would leave the folder are ignored.
void RemoveStaleSprites(const std::filesystem::path& out_dir, const std::set<std::string>& keep);

// False with `error` set when a file cannot be written.
bool GeneratePack(const std::filesystem::path& out_dir, int threads, PackReport& report, std::string& error);

}  // namespace artgen
