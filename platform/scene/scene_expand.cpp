/*
 * Replaces "{...}" placeholders in JSON values with the values of variables. ExpandValue walks
 * lists and objects and hands each text to ExpandText, which cuts out the placeholders and has
 * them evaluated, either as a lone variable or as a 64-bit whole-number expression. The caller's
 * TextBudget is charged for the resulting texts, and once its total is passed it refuses all
 * further ones. Failures return false with a message in error.
 */
#include "scene/scene_expand.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "scene/json_reader.h"

namespace scenefile {

// Appends without looking for the name, so an earlier definition stays in the list and is merely
// hidden.
void SceneVars::Set(std::string name, Json value) {
    vars_.emplace_back(std::move(name), std::move(value));
}

// Searches from the end so that the latest definition wins. The pointer leads into vars_ and is
// valid only until the next Set, which may move the elements.
const Json* SceneVars::Find(std::string_view name) const {
    for (auto it = vars_.rbegin(); it != vars_.rend(); ++it)
        if (it->first == name) return &it->second;
    return nullptr;
}

std::string SceneVars::Names() const {
    std::string out;
    for (size_t i = 0; i < vars_.size(); ++i) {
        // Comparing addresses and not names lists a repeated name once, at its last place: i, cat,
        // i gives "cat, i".
        if (Find(vars_[i].first) != &vars_[i].second) continue;  // hidden by a later one
        if (!out.empty()) out += ", ";
        out += vars_[i].first;
    }
    return out;
}

namespace {
bool NameStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool NameChar(char c) {
    return NameStart(c) || (c >= '0' && c <= '9');
}
}  // namespace

bool IsVariableName(std::string_view name) {
    if (name.empty() || !NameStart(name[0])) return false;
    for (char c : name)
        if (!NameChar(c)) return false;
    return true;
}

bool WholeNumber(const Json& value, int64_t& out) {
    // Tested first because is_number_integer is also true for unsigned values, and those above
    // INT64_MAX would turn negative in the conversion.
    if (value.is_number_unsigned()) {
        if (value.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) return false;
        out = static_cast<int64_t>(value.get<uint64_t>());
        return true;
    }
    if (value.is_number_integer()) {
        out = value.get<int64_t>();
        return true;
    }
    if (!value.is_number_float()) return false;
    const double d = value.get<double>();
    // Written as a negated "less than" so that infinity is refused too; NaN already fails the
    // first test. Below 9e15 a double holds whole numbers exactly. 2.0 gives 2, and 2.5 is
    // refused.
    if (std::trunc(d) != d || !(std::fabs(d) < 9e15)) return false;
    out = static_cast<int64_t>(d);
    return true;
}

std::string FormatValue(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_unsigned()) return std::to_string(value.get<uint64_t>());
    if (value.is_number_integer()) return std::to_string(value.get<int64_t>());
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // A whole double reads without a fraction, so 3.0 gives "3". Others, such as 0.5, and
        // those of 1e15 or more are left to dump.
        if (std::trunc(d) == d && std::fabs(d) < 1e15) return std::to_string(static_cast<int64_t>(d));
    }
    return value.dump();
}

namespace {

// Parentheses nest, and minus signs follow each other, at most this deep in one placeholder.
constexpr int kMaxNesting = 256;

// Whole-number expressions: + - * / % with the usual precedence, unary minus, parentheses, integer
// literals and variables holding whole numbers.
class Expression {
  public:
    // Keeps only a view of the text and a reference to the variables, so both must outlive the
    // object.
    Expression(std::string_view text, const SceneVars& vars) : s_(text), vars_(vars) {}

    // The whole text must be used up: "2 3" reads 2 and then fails at the "3".
    bool Evaluate(int64_t& out) {
        if (!Sum(out)) return false;
        Skip();
        if (i_ < s_.size()) return Fail("unexpected \"" + std::string(s_.substr(i_, 1)) + "\"");
        return true;
    }
    const std::string& error() const { return error_; }

  private:
    // Keeps the first message, and returns false so that callers can report and leave in one
    // statement.
    bool Fail(std::string message) {
        if (error_.empty()) error_ = std::move(message);
        return false;
    }
    void Skip() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t')) ++i_;
    }
    // Skips blanks but leaves the character itself for the caller to consume.
    bool Peek(char c) {
        Skip();
        return i_ < s_.size() && s_[i_] == c;
    }
    // Each level reads its operands from the tighter-binding one below, Sum from Product and
    // Product from Unary, which gives the precedence: 2+3*4 adds 2 and 12. The loop works from the
    // left, so 10-3-2 goes 7, then 5.
    bool Sum(int64_t& out) {
        if (!Product(out)) return false;
        while (Peek('+') || Peek('-')) {
            const char op = s_[i_++];
            int64_t rhs = 0;
            if (!Product(rhs)) return false;
            const bool overflow =
                op == '+' ? __builtin_add_overflow(out, rhs, &out) : __builtin_sub_overflow(out, rhs, &out);
            if (overflow) return Fail("the result is too large");
        }
        return true;
    }
    bool Product(int64_t& out) {
        if (!Unary(out)) return false;
        while (Peek('*') || Peek('/') || Peek('%')) {
            const char op = s_[i_++];
            int64_t rhs = 0;
            if (!Unary(rhs)) return false;
            if (op == '*') {
                if (__builtin_mul_overflow(out, rhs, &out)) return Fail("the result is too large");
                continue;
            }
            if (rhs == 0) return Fail("division by zero");
            // This quotient does not fit in 64 bits, and in C++ the remainder is undefined for the
            // same operands, so both are refused.
            if (out == INT64_MIN && rhs == -1) return Fail("the result is too large");
            // Division cuts towards zero and the remainder takes the sign of the left side: -7/2
            // is -3 and -7%2 is -1.
            out = op == '/' ? out / rhs : out % rhs;
        }
        return true;
    }
    // Signs are counted in a loop and only their parity matters: --5 is 5 and ---5 is -5.
    bool Unary(int64_t& out) {
        int signs = 0;
        for (; Peek('-'); ++i_)
            if (++signs > kMaxNesting) return Fail(TooDeep());
        if (!Primary(out)) return false;
        if (signs % 2 == 0) return true;
        // INT64_MIN has no positive counterpart, so negating it would overflow.
        if (out == INT64_MIN) return Fail("the result is too large");
        out = -out;
        return true;
    }
    bool Primary(int64_t& out) {
        Skip();
        if (i_ >= s_.size()) return Fail("a number, a name or \"(\" is missing at the end");
        const char c = s_[i_];
        if (c == '(') {
            // Each parenthesis calls Sum again from within Primary; the limit keeps a long run of
            // them from using up the stack.
            if (nesting_ == kMaxNesting) return Fail(TooDeep());
            ++i_;
            ++nesting_;
            const bool ok = Sum(out);
            --nesting_;
            if (!ok) return false;
            if (!Peek(')')) return Fail("\")\" is missing");
            ++i_;
            return true;
        }
        if (c >= '0' && c <= '9') {
            out = 0;
            while (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9') {
                // Built digit by digit, 120 as 1, 12, 120, with a check at each step. A minus sign
                // is applied only afterwards, so the digits alone must fit in INT64_MAX.
                if (__builtin_mul_overflow(out, 10, &out) || __builtin_add_overflow(out, s_[i_] - '0', &out))
                    return Fail("the number is too large");
                ++i_;
            }
            return true;
        }
        if (!NameStart(c)) return Fail("unexpected \"" + std::string(1, c) + "\"");
        const size_t start = i_;
        while (i_ < s_.size() && NameChar(s_[i_])) ++i_;
        const std::string name(s_.substr(start, i_ - start));
        const Json* v = vars_.Find(name);
        if (!v) return Fail(UnknownName(name));
        // Inside an expression a variable must be a whole number: 2.0 counts as 2, while 0.5 or
        // the text "3" is refused.
        if (!WholeNumber(*v, out)) return Fail("\"" + name + "\" is " + v->dump() + ", not a whole number");
        return true;
    }
    static std::string TooDeep() {
        return "the expression is nested deeper than " + std::to_string(kMaxNesting) + " levels";
    }
    std::string UnknownName(const std::string& name) const {
        const std::string known = vars_.Names();
        return "no variable \"" + name + "\" here (" +
               (known.empty() ? "none is defined" : "known: " + known) + ")";
    }

    std::string_view s_;
    const SceneVars& vars_;
    size_t i_ = 0;
    int nesting_ = 0;
    std::string error_;
};

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// The value of one placeholder's inside: a lone variable keeps its value, anything else is a sum.
bool EvaluatePlaceholder(std::string_view inside, const SceneVars& vars, Json& out, std::string& error) {
    const std::string_view expr = Trim(inside);
    if (IsVariableName(expr)) {
        if (const Json* v = vars.Find(expr)) {
            out = *v;
            return true;
        }
    }
    // A lone name that is not defined also ends up here, so that Expression words the message and
    // lists the known names.
    Expression e(expr, vars);
    int64_t value = 0;
    if (!e.Evaluate(value)) {
        error = "bad placeholder \"{" + std::string(inside) + "}\": " + e.error();
        return false;
    }
    out = value;
    return true;
}

}  // namespace

bool TextBudget::Spend(size_t bytes, std::string& error) {
    // An overlong text fails by itself without marking the budget as exhausted, so shorter ones
    // may still follow.
    if (bytes > kMaxText) {
        error = "the text would be longer than " + std::to_string(kMaxText) +
                " bytes (the longest a text may be)";
        return false;
    }
    // used_ never exceeds kMaxTotal, so the subtraction cannot wrap. With 10 bytes left, a text of
    // 10 fits and one of 11 does not; after that even an empty text is refused.
    if (exhausted_ || bytes > kMaxTotal - used_) {
        exhausted_ = true;
        error = "the texts of the build would pass " + std::to_string(kMaxTotal) +
                " bytes (the most one build may make); building stops here";
        return false;
    }
    used_ += bytes;
    return true;
}

bool ExpandText(std::string_view text, const SceneVars& vars, Place place, TextBudget& budget, Json& out,
                std::string& error) {
    if (text.find_first_of("{}") == std::string_view::npos) {
        if (!budget.Spend(text.size(), error)) return false;
        out = std::string(text);
        return true;
    }
    std::string result;
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        // Doubled braces are tested before single ones, so "{{i}}" gives "{i}" without a lookup,
        // and with i = 3 "{{{i}}}" gives "{3}".
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            result += c;
            i += 2;
            continue;
        }
        if (c == '}') {
            error = "a lone \"}\" in \"" + std::string(text) + "\" (write \"}}\" for a brace)";
            return false;
        }
        if (c != '{') {
            result += c;
            ++i;
            continue;
        }
        // The first closing brace ends the placeholder, so placeholders cannot nest.
        const size_t close = text.find('}', i + 1);
        if (close == std::string_view::npos) {
            error = "an unclosed \"{\" in \"" + std::string(text) + "\" (write \"{{\" for a brace)";
            return false;
        }
        Json value;
        if (!EvaluatePlaceholder(text.substr(i + 1, close - i - 1), vars, value, error)) return false;
        // Applies only when the placeholder fills the whole text; "{i} " with a trailing blank
        // gives a text. Only a string value is charged here.
        if (i == 0 && close + 1 == text.size() && place == Place::Value) {
            if (value.is_string() && !budget.Spend(value.get_ref<const std::string&>().size(), error))
                return false;
            out = std::move(value);
            return true;
        }
        // Literal characters may already have taken result past kMaxText, and the min below keeps
        // the subtraction from wrapping. The sum then passed to Spend is over the limit, so that
        // call fails and supplies the message.
        const std::string piece = FormatValue(value);
        // Checked before the text grows: the limit bounds what is ever held.
        if (piece.size() > TextBudget::kMaxText - std::min(result.size(), TextBudget::kMaxText))
            return budget.Spend(result.size() + piece.size(), error);
        result += piece;
        i = close + 1;
    }
    // Charged once, for the finished length and not for each piece.
    if (!budget.Spend(result.size(), error)) return false;
    out = std::move(result);
    return true;
}

// place applies unchanged to everything nested inside value. On failure out may hold the part
// built so far.
bool ExpandValue(const Json& value, const SceneVars& vars, Place place, TextBudget& budget, Json& out,
                 std::string& error) {
    if (value.is_string())
        return ExpandText(value.get_ref<const std::string&>(), vars, place, budget, out, error);
    if (value.is_array()) {
        out = Json::array();
        for (const Json& e : value) {
            Json x;
            if (!ExpandValue(e, vars, place, budget, x, error)) return false;
            out.push_back(std::move(x));
        }
        return true;
    }
    if (value.is_object()) {
        out = Json::object();
        for (const auto& [key, e] : value.items()) {
            Json x;
            if (!ExpandValue(e, vars, place, budget, x, error)) return false;
            AppendMember(out, key, std::move(x));
        }
        return true;
    }
    out = value;
    return true;
}

// Iterating over an object yields its values, so keys are not charged.
bool SpendTexts(const Json& value, TextBudget& budget, std::string& error) {
    if (value.is_string()) return budget.Spend(value.get_ref<const std::string&>().size(), error);
    if (value.is_array() || value.is_object()) {
        for (const Json& e : value)
            if (!SpendTexts(e, budget, error)) return false;
    }
    return true;
}

// An escaped brace counts as well, because "a}}" still has to become "a}".
bool HasPlaceholders(const Json& value) {
    if (value.is_string())
        return value.get_ref<const std::string&>().find_first_of("{}") != std::string::npos;
    if (value.is_array() || value.is_object()) {
        for (const Json& e : value)
            if (HasPlaceholders(e)) return true;
    }
    return false;
}

}  // namespace scenefile
