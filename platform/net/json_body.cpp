#include "net/json_body.h"

#include <string_view>

namespace {
// Whether arrays and objects nest more than `limit` levels deep somewhere in the text, counting the
// brackets outside strings. For JSON text this is exact; for anything else the parser has the last word.
// One pass, so that the parse after it stays linear in the length of the answer.
bool NestedDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;  // the escaped character cannot end the string
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}
}  // namespace

std::optional<nlohmann::json> ParseJsonObject(const std::string& body, std::string& error) {
    // Checked before parsing, so a deep answer is never built.
    if (NestedDeeperThan(body, kMaxJsonBodyDepth)) {
        error = "the answer is nested deeper than " + std::to_string(kMaxJsonBodyDepth) + " levels";
        return std::nullopt;
    }
    nlohmann::json j = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) {
        error = "the answer is not JSON";
        return std::nullopt;
    }
    if (!j.is_object()) {
        error = std::string("the answer is JSON but not an object (") + j.type_name() + ")";
        return std::nullopt;
    }
    return j;
}

std::string BodyPreview(const std::string& body, size_t maxBytes) {
    if (body.size() <= maxBytes) return body;
    size_t cut = maxBytes;
    while (cut > 0 && (static_cast<unsigned char>(body[cut]) & 0xC0) == 0x80) --cut;  // a whole character
    return body.substr(0, cut) + "… (" + std::to_string(body.size()) + " bytes in all)";
}
