#include "net/json_body.h"

std::optional<nlohmann::json> ParseJsonObject(const std::string& body, std::string& error) {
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
