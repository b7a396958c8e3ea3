#pragma once
// Placeholders in scene files. Any text may hold "{...}" placeholders that are replaced by the values
// of the variables in scope (the "repeat" and "vars" of the node and its ancestors):
//
//   "Heel_{i}"        the value of i          "{i+1}", "{i*120}", "{(i-1)*2}"   whole-number sums
//   "{{" and "}}"     a literal brace
//
// A text that is nothing but one placeholder keeps the value's own type ("pos": ["{i*120}", 0] gives a
// number) except where the place takes a text (node names, text fields), which always gets a text.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/json.h"

namespace scenefile {

// The variables visible at one place of a file; a later definition hides an earlier one of that name.
class SceneVars {
  public:
    void Set(std::string name, Json value);
    const Json* Find(std::string_view name) const;
    // "i, cat" (for messages).
    std::string Names() const;
    size_t size() const { return vars_.size(); }

  private:
    std::vector<std::pair<std::string, Json>> vars_;
};

// Whether a lone placeholder keeps the type of its value or always becomes a text.
enum class Place { Value, Text };

// How much text one build may make: no text longer than kMaxText bytes, and all the texts it makes
// (expanded, or copied as they stand into names and fields) at most kMaxTotal bytes together, over a
// hundred times what the largest real scene makes. Variables that double a text at each step would otherwise
// grow without end.
class TextBudget {
  public:
    static constexpr size_t kMaxText = 64 * 1024;
    static constexpr size_t kMaxTotal = 16 * 1024 * 1024;

    // Counts a text of `bytes` more; false with `error` set past either limit.
    bool Spend(size_t bytes, std::string& error);
    // Whether the build has made all the text it may: nothing more can be expanded.
    bool exhausted() const { return exhausted_; }

  private:
    size_t used_ = 0;
    bool exhausted_ = false;
};

// Replaces the placeholders of `text`. False with `error` set for a malformed placeholder, an unknown
// variable or a text past the budget.
bool ExpandText(std::string_view text, const SceneVars& vars, Place place, TextBudget& budget, Json& out,
                std::string& error);
// The same for every text inside `value` (object keys stay as they are).
bool ExpandValue(const Json& value, const SceneVars& vars, Place place, TextBudget& budget, Json& out,
                 std::string& error);
// Counts the texts inside `value` (copied as they stand) against the budget.
bool SpendTexts(const Json& value, TextBudget& budget, std::string& error);
// True when some text inside `value` holds a brace, so that expanding could change it.
bool HasPlaceholders(const Json& value);

// A whole number: an integer value (at most 2^63 - 1), or a number without a fraction of less than 9e15
// in size.
bool WholeNumber(const Json& value, int64_t& out);

// A variable name: a letter or '_', then letters, digits and '_'.
bool IsVariableName(std::string_view name);
// A variable's value as it reads inside a text ("3", "0.5", "Lehenga", "true").
std::string FormatValue(const Json& value);

}  // namespace scenefile
