#pragma once
// The generated sound pack as the tests see it: its folder, its manifest and its WAV files.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

inline const std::filesystem::path kSoundDir = BD_SOUND_DIR;

struct ManifestEntry {
    std::string name;
    bool music = false;
};

// "sounds.txt": one clip a line, music tracks followed by the word "music".
inline std::vector<ManifestEntry> ReadManifest(const std::filesystem::path& dir) {
    std::vector<ManifestEntry> entries;
    std::ifstream file(dir / "sounds.txt");
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream words(line);
        ManifestEntry entry;
        std::string mark;
        words >> entry.name >> mark;
        entry.music = mark == "music";
        entries.push_back(entry);
    }
    return entries;
}

struct Wav {
    SDL_AudioSpec format{};
    std::vector<int16_t> samples;
    double seconds() const { return static_cast<double>(samples.size()) / format.channels / format.freq; }
};

// Read through SDL's own WAV reader, so the pack is checked against a loader we did not write.
inline std::optional<Wav> ReadWav(const std::filesystem::path& path) {
    Wav wav;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (SDL_LoadWAV(path.string().c_str(), &wav.format, &buffer, &bytes) == nullptr) return std::nullopt;
    if (wav.format.format == AUDIO_S16LSB) {
        wav.samples.resize(bytes / 2);
        SDL_memcpy(wav.samples.data(), buffer, bytes / 2 * 2);
    }
    SDL_FreeWAV(buffer);
    return wav;
}
