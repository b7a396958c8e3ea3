#include "resources/png_header.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "resources/regular_file.h"

namespace {
constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Signature, then the IHDR chunk: length, type, 13 bytes of data, CRC.
constexpr size_t kHeaderBytes = 8 + 4 + 4 + 13 + 4;

uint32_t BigEndian(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

uint32_t Crc32(const uint8_t* data, size_t n) {
    uint32_t crc = 0xffffffffu;
    for (size_t i = 0; i < n; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xffffffffu;
}

// Whether the chunks between the header and the image data hold no transparency chunk ("tRNS"); the
// stream is just past the header. Unclear answers (a short file, too many chunks) count as no.
bool NoTransparencyChunk(std::FILE* in) {
    constexpr int kMaxChunks = 64;
    for (int i = 0; i < kMaxChunks; ++i) {
        std::array<uint8_t, 8> chunk{};
        if (std::fread(chunk.data(), 1, chunk.size(), in) != chunk.size()) return false;
        if (std::memcmp(&chunk[4], "tRNS", 4) == 0) return false;
        if (std::memcmp(&chunk[4], "IDAT", 4) == 0) return true;
        if (fseeko(in, off_t{BigEndian(chunk.data())} + 4, SEEK_CUR) != 0) return false;
    }
    return false;
}

PngHeader Damaged(std::string problem) {
    PngHeader h;
    h.status = PngHeader::Status::Damaged;
    h.problem = std::move(problem);
    return h;
}
}  // namespace

PngHeader ReadPngHeader(const std::string& file) {
    bool notRegular = false;
    const FileHandle in = OpenRegularFile(file, notRegular);
    if (notRegular) return Damaged("not a regular file");
    if (!in) return {};
    std::array<uint8_t, kHeaderBytes> b{};
    if (std::fread(b.data(), 1, b.size(), in.get()) < b.size()) return Damaged("too short for a PNG header");
    if (std::memcmp(b.data(), kSignature, sizeof kSignature) != 0) return Damaged("not a PNG file");
    if (BigEndian(&b[8]) != 13 || std::memcmp(&b[12], "IHDR", 4) != 0)
        return Damaged("the PNG header chunk is missing");
    if (Crc32(&b[12], 4 + 13) != BigEndian(&b[29])) return Damaged("the PNG header is corrupt");
    const uint32_t w = BigEndian(&b[16]), h = BigEndian(&b[20]);
    if (!UsablePictureSize(w, h))
        return Damaged("unusable image size " + std::to_string(w) + "x" + std::to_string(h));
    PngHeader ok;
    ok.status = PngHeader::Status::Ok;
    ok.width = static_cast<int>(w);
    ok.height = static_cast<int>(h);
    // Colour types 0 (grey) and 2 (RGB) carry no alpha; only a transparency chunk can add some.
    const uint8_t colourType = b[25];
    ok.opaque = (colourType == 0 || colourType == 2) && NoTransparencyChunk(in.get());
    return ok;
}
