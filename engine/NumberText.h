// NumberText.h: floating-point numbers to and from decimal text, alike on every standard library: the browser
// build's (libc++ 13) has no floating-point to_chars or from_chars.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The shortest text that reads back as the same float ("0.02", "20", "1e+20").
std::string ShortestText(float value);
// A decimal number as from_chars reads one: digits with an optional '-' first, a point and an exponent, nothing
// around it (no blanks, no leading '+', no hexadecimal, no "inf" or "nan"); nothing for any other text, or for a
// number beyond the range of a double.
std::optional<double> ReadDecimal(std::string_view text);

// The same, through the C library's printf and strtod (in the "C" locale, which the game never changes): what
// the two answer where the standard library lacks to_chars and from_chars for floating point.
std::string ShortestTextByPrintf(float value);
std::optional<double> ReadDecimalByStrtod(std::string_view text);

}  // namespace eng
