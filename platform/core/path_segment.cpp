/*
 * Turns one piece of a node path into a PathSegment, testing the fixed forms first and falling
 * back to a plain name. The segment is reset at the start, so a failed parse leaves no values from
 * an earlier one.
 */
#include "core/path_segment.h"

namespace {
// One to nine digits: an index no child list reaches beyond.
bool SmallNumber(std::string_view s, size_t& out) {
    // Nine digits give at most 999999999, which fits even a 32-bit size_t.
    if (s.empty() || s.size() > 9) return false;
    out = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        out = out * 10 + static_cast<size_t>(c - '0');
    }
    return true;
}
}  // namespace

bool ParsePathSegment(std::string_view text, PathSegment& segment, std::string& error) {
    segment = PathSegment{};
    if (text.empty()) {
        error = "it has an empty segment";
        return false;
    }
    if (text == ".") {
        segment.kind = PathSegment::Self;
    } else if (text == "..") {
        segment.kind = PathSegment::Parent;
    } else if (text[0] == '#') {
        if (!SmallNumber(text.substr(1), segment.k)) {
            error = "\"" + std::string(text) + "\" is not a child index (\"#0\", \"#1\", ...)";
            return false;
        }
        segment.kind = PathSegment::Index;
    } else {
        segment.name = std::string(text);
        const size_t open = text.rfind('[');
        size_t k = 0;
        // For "Foo[12]" open is 3 and the size 7, so 7 - 3 - 2 = 2 characters are read as the
        // index.
        if (text.back() == ']' && open != std::string_view::npos && open > 0 &&
            SmallNumber(text.substr(open + 1, text.size() - open - 2), k)) {
            segment.name = std::string(text.substr(0, open));
            segment.k = k;
        }
    }
    return true;
}
