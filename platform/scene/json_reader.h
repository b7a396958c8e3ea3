#pragma once
// Reading JSON text from files that anyone may have edited (scene files, the build list): comments are
// allowed; values nested deeper than kMaxJsonDepth, a key given twice in one object and numbers that
// do not fit a double are errors. Objects are built in time linear in their size.
#include <string>
#include <string_view>

#include "core/json.h"

constexpr int kMaxJsonDepth = 256;

// The value of `text`, or false with `error`: the place in the value ("nodes[2].children[0]") and what
// is wrong there, or for a syntax error its line and column.
bool ReadJsonText(std::string_view text, Json& out, std::string& error);

// Adds `key` to `object` without looking for an earlier member of that name: the caller knows there is
// none (the keys come from an object that was read with ReadJsonText).
void AppendMember(Json& object, std::string key, Json value);
