#pragma once
// Version texts such as "0.1.0", "2.10" or "2": whole numbers separated by dots, compared number by
// number, a missing trailing number counting as 0 ("0.1" and "0.1.0" are the same version; "2.10" is
// later than "2.9").
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The numbers of a version text, or nullopt when it is none ("v2", "1..2", "-1", "1.4-beta", " 2").
std::optional<std::vector<uint64_t>> VersionParts(std::string_view text);

// Negative, zero or positive as `a` comes before, equals or follows `b`.
int CompareVersions(const std::vector<uint64_t>& a, const std::vector<uint64_t>& b);

// Whether two texts name the same version: compared number by number when both are versions, else as
// texts.
bool SameVersion(std::string_view a, std::string_view b);
