#pragma once
// Where a clip's file lies: a resource name is looked up under each root in turn.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The first of `roots` holding `name` + ".wav" ("leftIcons", or a path below the root such as
// "Sounds/leftIcons"); nullopt when none does or the name is empty.
std::optional<std::filesystem::path> FindClipFile(const std::vector<std::string>& roots,
                                                  std::string_view name);
