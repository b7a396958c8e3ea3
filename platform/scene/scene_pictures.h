#pragma once
// The pictures a scene shows when it starts, as its files name them: every text of the components of
// its active nodes, of the prefabs they are instances of (and their variables and overrides) that
// could be a resource path. Texts built from variables ("Items/Heel_{i}") and nodes stored inactive
// (panels opened later) are left out, so that what is named is what the first frames draw. Read from
// the scene files SceneFiles installed; empty when the scene has no file or it does not parse.
#include <string>
#include <vector>

namespace scenefile {

std::vector<std::string> PicturePaths(const std::string& scene);

}  // namespace scenefile
