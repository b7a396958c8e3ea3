/*
 * Splits version texts into numbers and compares them part by part, falling back to plain text
 * comparison when either text is not a version.
 */
#include "UlvaneAds/Scripts/VersionText.h"

#include <charconv>

std::optional<std::vector<uint64_t>> VersionParts(std::string_view text) {
    std::vector<uint64_t> parts;
    const char* at = text.data();
    const char* end = text.data() + text.size();
    while (true) {
        uint64_t part = 0;
        // from_chars takes no sign for unsigned numbers, so "-1" and "+1" are no versions.
        const auto [next, ec] = std::from_chars(at, end, part);
        // Also ends an empty text, a trailing dot as in "2.", and a number too large for 64 bits.
        if (ec != std::errc()) return std::nullopt;
        parts.push_back(part);
        if (next == end) return parts;
        if (*next != '.') return std::nullopt;
        at = next + 1;
    }
}

int CompareVersions(const std::vector<uint64_t>& a, const std::vector<uint64_t>& b) {
    // Runs to the longer list: "1.4" against "1.4.2" compares 0 with 2 last and gives -1.
    for (size_t i = 0; i < a.size() || i < b.size(); ++i) {
        const uint64_t x = i < a.size() ? a[i] : 0;
        const uint64_t y = i < b.size() ? b[i] : 0;
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

bool SameVersion(std::string_view a, std::string_view b) {
    const auto partsA = VersionParts(a);
    const auto partsB = VersionParts(b);
    if (partsA && partsB) return CompareVersions(*partsA, *partsB) == 0;
    return a == b;
}
