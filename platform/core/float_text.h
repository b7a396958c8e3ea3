#pragma once
// A whole text read as a finite double by std::from_chars' rules (an optional '-', decimal digits with
// an optional point and exponent); false when it is not one, is out of range or is not finite.
#include <string_view>

bool FiniteDoubleFromText(std::string_view text, double& out);

// The same by checking that grammar and reading the number with strtod: what FiniteDoubleFromText does
// where the standard library has no floating-point from_chars (the web toolchain's libc++). Built
// everywhere, so that tests hold the two to the same answers.
bool FiniteDoubleByStrtod(std::string_view text, double& out);
