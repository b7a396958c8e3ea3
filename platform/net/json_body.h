#pragma once
// Reading a web answer's body as a JSON object, and showing it in a log.
#include <cstddef>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// Answers are a few levels deep; one nested deeper is refused, as the code that copies or prints a
// value recurses once per level.
constexpr int kMaxJsonBodyDepth = 64;

// The body parsed as a JSON object, in time linear in its length; nullopt (with the reason in `error`)
// for anything else.
std::optional<nlohmann::json> ParseJsonObject(const std::string& body, std::string& error);

// The body for a log line: whole when it has at most `maxBytes` bytes, else its first part (cut between
// characters) and its length.
std::string BodyPreview(const std::string& body, size_t maxBytes);
