// A picture dropped into Assets/Resources/ (and its sidecar of placement settings, after a line
// "### sidecar"): read the way the game reads an override, header first, then the pixels; a picture
// that decodes has the size its header gave.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/log.h"
#include "fuzz_files.h"
#include "resources/png_decode.h"
#include "resources/png_header.h"
#include "resources/sprite_placement.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (Debug::SetEcho(false), true);
    (void)quiet;
    const std::filesystem::path& dir = FuzzFolder("picture");
    const auto files = SplitFiles({reinterpret_cast<const char*>(data), size}, "picture");
    const std::string picture = (dir / "Item.png").string();
    WriteFile(picture, files[0].second);
    const std::string sidecar = picture + ".json";
    std::filesystem::remove(sidecar);
    if (files.size() > 1 && files[1].first == "sidecar") WriteFile(sidecar, files[1].second);
    ReadSidecar(sidecar);
    const PngHeader header = ReadPngHeader(picture);
    if (header.status == PngHeader::Status::Ok) {
        const DecodedPicture decoded = DecodePngFile(picture);
        if (decoded.error.empty() && !decoded.Fits(header.width, header.height)) std::abort();
    }
    Debug::TakeLines();
    return 0;
}
