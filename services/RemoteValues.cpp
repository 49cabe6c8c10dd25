// RemoteValues.cpp: the conversions of the remote settings' texts, independent of the machine's locale.
#include "services/RemoteValues.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "engine/NumberText.h"

namespace {

// Turns setting texts into flags and numbers, giving nothing when a text does not fit, so the
// caller can tell a bad value from a real false or zero. Flags are matched against two word lists;
// whole numbers are first read as decimals, so both numeric readers accept the same spellings.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

}  // namespace

std::optional<bool> ParseRemoteFlag(std::string_view text) {
    static const std::array<const char*, 6> yes = {"1", "true", "t", "yes", "y", "on"};
    static const std::array<const char*, 7> no = {"0", "false", "f", "no", "n", "off", ""};
    // Only case is evened out, not blanks: " true" gives nothing, while " 5 " is a valid number.
    const std::string lower = Lower(text);
    for (const char* word : yes)
        if (lower == word) return true;
    for (const char* word : no)
        if (lower == word) return false;
    return std::nullopt;
}

std::optional<double> ParseRemoteDecimal(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);  // a sign the decimal reader does not take
    std::optional<double> value = eng::ReadDecimal(text);
    // NaN compares false with both bounds in ParseRemoteNumber and would pass its range test, so
    // it has to stop here.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<int> ParseRemoteNumber(std::string_view text) {
    std::optional<double> value = ParseRemoteDecimal(text);
    if (!value) return std::nullopt;
    const double whole = std::trunc(*value);
    // Compared as a double, because converting an out-of-range value to int is undefined.
    // Truncation comes first: with a 32-bit int, 2147483647.9 becomes 2147483647 and is accepted,
    // while 2147483648 gives nothing.
    if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(whole);
}
