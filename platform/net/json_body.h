#pragma once
// Reading a web answer's body as a JSON object.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// The body parsed as a JSON object; nullopt (with the reason in `error`) for anything else.
std::optional<nlohmann::json> ParseJsonObject(const std::string& body, std::string& error);
