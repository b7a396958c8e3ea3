#include "core/float_text.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

namespace {
bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}
}  // namespace

bool FiniteDoubleByStrtod(std::string_view text, double& out) {
    std::string_view rest = text;
    if (rest.starts_with('-')) rest.remove_prefix(1);
    size_t i = 0, digits = 0;
    for (; i < rest.size() && IsDigit(rest[i]); ++i) ++digits;
    if (i < rest.size() && rest[i] == '.')
        for (++i; i < rest.size() && IsDigit(rest[i]); ++i) ++digits;
    if (digits == 0) return false;
    // An exponent counts only with digits; otherwise the 'e' is left over and the text is refused.
    if (i < rest.size() && (rest[i] == 'e' || rest[i] == 'E')) {
        size_t j = i + 1;
        if (j < rest.size() && (rest[j] == '+' || rest[j] == '-')) ++j;
        const size_t exponent = j;
        while (j < rest.size() && IsDigit(rest[j])) ++j;
        if (j > exponent) i = j;
    }
    if (i != rest.size()) return false;
    const std::string copy(text);
    errno = 0;
    const double value = std::strtod(copy.c_str(), nullptr);
    // Out of range: too large (not finite), or so small it became 0; a subnormal result is kept.
    if ((errno == ERANGE && value == 0) || !std::isfinite(value)) return false;
    out = value;
    return true;
}

bool FiniteDoubleFromText(std::string_view text, double& out) {
#if defined(__cpp_lib_to_chars)
    const char* end = text.data() + text.size();
    double value = 0;
    auto [p, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || p != end || !std::isfinite(value)) return false;
    out = value;
    return true;
#else
    return FiniteDoubleByStrtod(text, out);
#endif
}
