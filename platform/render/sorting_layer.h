#pragma once
// SortingLayer: the named drawing layers, from back to front. Renderers draw by layer first, then by
// their sorting order within it.
#include <string>
#include <string_view>
#include <vector>

class SortingLayer {
  public:
    static constexpr const char* kDefault = "Default";

    // The layers from back to front; "Default" is placed first when the list does not name it, and a
    // repeated name counts once.
    static void SetLayers(std::vector<std::string> names);
    static const std::vector<std::string>& layers();
    // Position from the back; a name that is not a layer draws with "Default".
    static int GetLayerValueFromName(std::string_view name);
};
