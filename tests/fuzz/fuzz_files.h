#pragma once
// Helpers of the fuzz targets: a folder of their own, and inputs that stand for several files.
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A fresh folder for this process (in /dev/shm, else the system's temporary folder), made once.
const std::filesystem::path& FuzzFolder(const std::string& name);

// Writes bytes to a file, replacing it; false when the input names a file that cannot be made (a name
// too long, a file where a folder should go).
bool WriteFile(const std::filesystem::path& file, std::string_view bytes);

// One input as several files: the first file's text, then for each line "### NAME" the text up to
// the next such line under NAME.
//
//   {"nodes": [{"prefab": "Prefabs/A"}]}
//   ### Prefabs/A
//   {"node": {"name": "A"}}
std::vector<std::pair<std::string, std::string_view>> SplitFiles(std::string_view input, std::string first);
