// bd_soundgen <out dir>: synthesizes the game's sound pack, one 16-bit mono WAV per clip named after
// the clip, and the manifest "sounds.txt" (one clip a line; music tracks carry the word "music").
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "clip_table.h"
#include "rng.h"
#include "wav_file.h"

namespace {
constexpr float kEffectPeak = 0.8f;
// Music is levelled by loudness, so the four tracks sound alike in volume, within a peak limit.
constexpr float kMusicRms = 0.12f;
constexpr float kMusicPeak = 0.9f;

int Fail(const std::string& message) {
    std::fprintf(stderr, "bd_soundgen: %s\n", message.c_str());
    return 1;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bd_soundgen <out dir>\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return Fail("cannot create " + dir.string() + ": " + ec.message());

    std::string manifest;
    for (const ClipRecipe& clip : SoundPack()) {
        Signal signal = clip.render(SeedFrom(clip.name));
        if (clip.kind == ClipKind::Effect) {
            signal.Normalize(kEffectPeak);
            signal.FadeOut(0.005);
        } else {
            // A loop: no fades, the end runs into the start.
            if (signal.Rms() > 0.0f)
                signal.Gain(std::min(kMusicRms / signal.Rms(), kMusicPeak / signal.Peak()));
        }
        std::string error;
        if (!WriteWav(dir / (std::string(clip.name) + ".wav"), signal, error)) return Fail(error);
        manifest += clip.name;
        manifest += clip.kind == ClipKind::Music ? " music\n" : "\n";
    }
    std::ofstream file(dir / "sounds.txt", std::ios::trunc);
    file << manifest;
    if (!file) return Fail("cannot write " + (dir / "sounds.txt").string());
    return 0;
}
