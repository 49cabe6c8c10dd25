// NumberText.cpp: to_chars and from_chars where the library has them for floating point, printf and strtod where
// it does not.
#include "engine/NumberText.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace eng {

namespace {

// Only a decimal number's characters, as both from_chars and strtod read them: a '-' first, digits, a point, an
// exponent with its own sign. strtod alone would also take blanks, a leading '+' and hexadecimal.
bool IsDecimalText(std::string_view text) {
    if (text.empty() || text.size() > 512) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool exponentSign = (c == '+' || c == '-') && i > 0 && (text[i - 1] == 'e' || text[i - 1] == 'E');
        if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || (c == '-' && i == 0) || exponentSign))
            return false;
    }
    return true;
}

}  // namespace

std::string ShortestTextByPrintf(float value) {
    // The fewest significant digits that read back as the same float (nine always do), in scientific form.
    char text[32];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*e", digits - 1, double(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    const std::string scientific = text;
    // The same digits in fixed form; to_chars answers the shorter of the two, the fixed one on a tie.
    const std::size_t e = scientific.find('e');
    const bool negative = scientific[0] == '-';
    std::string digits;
    for (std::size_t i = negative; i < e; ++i)
        if (scientific[i] != '.') digits += scientific[i];
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    std::string fixed = negative ? "-" : "";
    if (exponent < 0) {
        fixed += "0." + std::string(std::size_t(-exponent - 1), '0') + digits;
    } else if (std::size_t(exponent) + 1 >= digits.size()) {
        // A whole number: its own digits, as long as the shortest ones padded with zeros and nearer the value.
        std::snprintf(text, sizeof text, "%.0f", double(value));
        fixed = text;
    } else {
        fixed += digits.substr(0, std::size_t(exponent) + 1) + "." + digits.substr(std::size_t(exponent) + 1);
    }
    return fixed.size() <= scientific.size() ? fixed : scientific;
}

std::optional<double> ReadDecimalByStrtod(std::string_view text) {
    if (!IsDecimalText(text)) return std::nullopt;
    const std::string copy(text);  // strtod needs the end of the text marked
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || errno == ERANGE) return std::nullopt;
    return value;
}

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L

std::string ShortestText(float value) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

std::optional<double> ReadDecimal(std::string_view text) {
    if (!IsDecimalText(text)) return std::nullopt;
    double value = 0;
    auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failure != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

#else

std::string ShortestText(float value) { return ShortestTextByPrintf(value); }
std::optional<double> ReadDecimal(std::string_view text) { return ReadDecimalByStrtod(text); }

#endif

}  // namespace eng
