/*
 * Keeps the layer names in one static list, where a name's index is its drawing position.
 * SetLayers replaces the list, so positions looked up earlier may no longer hold.
 */
#include "render/sorting_layer.h"

#include <algorithm>

namespace {
std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{SortingLayer::kDefault};
    return layers;
}
}  // namespace

void SortingLayer::SetLayers(std::vector<std::string> names) {
    std::vector<std::string> layers;
    // {"Back", "Front"} becomes Default, Back, Front, while a list naming Default keeps it where
    // it stands.
    if (std::find(names.begin(), names.end(), kDefault) == names.end()) layers.push_back(kDefault);
    for (std::string& name : names)
        if (std::find(layers.begin(), layers.end(), name) == layers.end()) layers.push_back(std::move(name));
    Layers() = std::move(layers);
}

const std::vector<std::string>& SortingLayer::layers() {
    return Layers();
}

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    const std::vector<std::string>& layers = Layers();
    auto it = std::find(layers.begin(), layers.end(), name);
    // This search succeeds, as the list holds Default from the start and after every SetLayers.
    if (it == layers.end()) it = std::find(layers.begin(), layers.end(), kDefault);
    return static_cast<int>(it - layers.begin());
}
