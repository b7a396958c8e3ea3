#pragma once
// Moving a damaged store file out of the way, so that a fresh store can start while the old bytes stay
// on disk for whoever wants to look at them.
#include <filesystem>
#include <optional>
#include <string>

// Renames file to "<file>.damaged-<YYYYMMDD-HHMMSS>" (with "-2", "-3", ... when that name is taken),
// together with its "-wal" and "-journal" companions when they hold anything (empty ones and the
// shared-memory index "-shm" are removed).
// Returns the new name, or nullopt with the reason in error.
std::optional<std::filesystem::path> MoveDamagedAside(const std::filesystem::path& file, std::string& error);
