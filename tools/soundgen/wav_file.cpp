/*
 * Builds the complete file in memory, a 44-byte header followed by two bytes per sample, and then
 * writes it in one call. The Put helpers append bytes by shifting, low byte first, so the result
 * does not depend on the host's byte order.
 */
#include "wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace {
void Put16(std::vector<unsigned char>& out, uint16_t v) {
    out.push_back(static_cast<unsigned char>(v & 0xFF));
    out.push_back(static_cast<unsigned char>(v >> 8));
}
void Put32(std::vector<unsigned char>& out, uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<unsigned char>((v >> shift) & 0xFF));
}
void PutTag(std::vector<unsigned char>& out, const char* tag) {
    // Copies exactly four characters without the terminator, which is why "fmt " carries a
    // trailing space.
    out.insert(out.end(), tag, tag + 4);
}
}  // namespace

bool WriteWav(const std::filesystem::path& path, const Signal& signal, std::string& error) {
    const auto rate = static_cast<uint32_t>(signal.rate());
    const auto dataBytes = static_cast<uint32_t>(signal.size() * 2);
    std::vector<unsigned char> bytes;
    bytes.reserve(44 + dataBytes);
    PutTag(bytes, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 - 8 = 36, plus the samples.
    Put32(bytes, 36 + dataBytes);
    PutTag(bytes, "WAVE");
    PutTag(bytes, "fmt ");
    Put32(bytes, 16);        // size of the format block
    Put16(bytes, 1);         // PCM
    Put16(bytes, 1);         // mono
    Put32(bytes, rate);      // frames per second
    Put32(bytes, rate * 2);  // bytes per second
    Put16(bytes, 2);         // bytes per frame
    Put16(bytes, 16);        // bits per sample
    PutTag(bytes, "data");
    Put32(bytes, dataBytes);
    for (float s : signal.samples()) {
        // Clamping must precede the conversion: 1.2 would scale to 39320, beyond the 16-bit
        // maximum of 32767. Full scale is symmetric, so -1 becomes -32767.
        const auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        Put16(bytes, static_cast<uint16_t>(v));
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file)
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // One check covers both a failed open, where the write was skipped, and an error reported by
    // the write.
    if (!file) {
        error = "cannot write " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    return true;
}
