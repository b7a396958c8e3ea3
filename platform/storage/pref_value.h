#pragma once
// What one key of the store holds: nothing, a whole number or a text. A key holds one of them at a time.
#include <string>
#include <variant>

using PrefValue = std::variant<std::monostate, int, std::string>;
