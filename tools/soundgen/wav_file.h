#pragma once
// Writes a Signal as a 16-bit PCM mono WAV file (RIFF, little-endian).
#include <filesystem>
#include <string>

#include "signal.h"

// False, with the reason in `error`, when the file cannot be written.
bool WriteWav(const std::filesystem::path& path, const Signal& signal, std::string& error);
