#pragma once
// Writing a whole file at once, every write checked: a full disk, a file-size limit or an I/O error
// is reported, and the partial file is removed (when it is a regular file; a device such as /dev/null
// is written to and left alone).
//
//   std::string error;
//   if (!WriteWholeFile("shot.png", bytes, error)) Debug::LogError(error);
#include <cstdint>
#include <span>
#include <string>

// False with the reason in `error` ("No space left on device"), for the caller to name the file.
bool WriteWholeFile(const std::string& path, std::span<const uint8_t> bytes, std::string& error);
