/*
 * Parses text with a callback that watches the nesting depth, then turns each kind of failure into
 * its own message. The depth flag is tested first, because a refused answer also comes back as
 * discarded and would otherwise be reported as not JSON.
 */
#include "net/json_body.h"

std::optional<nlohmann::json> ParseJsonObject(const std::string& body, std::string& error) {
    // Values below the limit are dropped as they are read, so a deep answer is never built.
    bool tooDeep = false;
    const nlohmann::json::parser_callback_t limit = [&tooDeep](int depth, nlohmann::json::parse_event_t event,
                                                               nlohmann::json&) {
        const bool opens = event == nlohmann::json::parse_event_t::object_start ||
                           event == nlohmann::json::parse_event_t::array_start;
        // The outermost value opens at depth 0, so 64 nested levels pass and the 65th sets the
        // flag.
        if (opens && depth >= kMaxJsonBodyDepth) tooDeep = true;
        return !tooDeep;
    };
    nlohmann::json j = nlohmann::json::parse(body, limit, /*allow_exceptions=*/false);
    if (tooDeep) {
        error = "the answer is nested deeper than " + std::to_string(kMaxJsonBodyDepth) + " levels";
        return std::nullopt;
    }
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
