#pragma once
// Reading an application/x-www-form-urlencoded body: "name=value&name=value", where '+' stands for a
// space and %XX for any byte.
#include <optional>
#include <string>
#include <string_view>

// The decoded value of the first field called `name`; nullopt when the body has none.
std::optional<std::string> FormField(std::string_view body, std::string_view name);
