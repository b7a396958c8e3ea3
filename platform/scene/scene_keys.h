#pragma once
// What the parts of the scene loader (scene_loader.cpp: entry points, nodes, errors;
// scene_prefab_instances.cpp; scene_components.cpp: components and fields) share: key lists and the
// texts of their errors.
#include <string>
#include <string_view>
#include <vector>

namespace scenefile {

using Keys = std::vector<std::string_view>;
inline constexpr const char* kUiType = "RectTransform";
inline constexpr const char* kNodeNameError =
    "a node name cannot hold \"/\" (no node path could reach the node)";

bool Among(std::string_view key, const Keys& keys);
// The keys as "a, b, c".
std::string Join(const Keys& keys);
// `place` in the file `label` ("Bride.prefab.json: nodes[0]"; the label alone for the file's top).
std::string At(const std::string& label, const std::string& place);
// A node name is one segment of a node path.
bool IsNodeName(const std::string& name);

}  // namespace scenefile
