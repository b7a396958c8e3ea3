#pragma once
// Scene and prefab files as parsed JSON (comments allowed), read once and kept while the file on disk
// stays the same, so that a prefab used many times is parsed once.
#include <filesystem>
#include <memory>
#include <string>

#include "core/reflection.h"

namespace scenefile {

// The parsed file, or null with `error` starting with `label` (the file's name in messages) and, for a
// syntax error, giving its line and column.
std::shared_ptr<const Json> ReadDocument(const std::filesystem::path& file, const std::string& label,
                                         std::string& error);

// Drops every kept file (a new scenes folder was installed).
void ForgetDocuments();

}  // namespace scenefile
