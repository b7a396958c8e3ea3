#pragma once
// The shared game record as the scenario player's `game` and `game-set` reach it: the plain object the
// game registers under the name "GameManager" (BD_REGISTER_RECORD), its fields by name.
#include <string>

#include "core/reflection.h"

// The field's value; fails the script line when the record or the field does not exist.
Json GameRecordField(const std::string& field);
// Sets a field from the rest of a script line: "null" for nothing, true/false for flags, numbers for
// numbers, anything else as a text. Fails the script line when the value does not fit the field.
void SetGameRecordField(const std::string& field, const std::string& text);
