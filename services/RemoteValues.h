// RemoteValues.h: reading the texts of the remote settings as flags and numbers.
#pragma once

#include <optional>
#include <string_view>

// True for "1", "true", "t", "yes", "y", "on"; false for "0", "false", "f", "no", "n", "off" and the empty text;
// in any letter case. Nothing for any other text.
std::optional<bool> ParseRemoteFlag(std::string_view text);

// A decimal number with a point as its separator (blanks around it, a sign and an exponent allowed), as a
// finite double; nothing for any other text, and for infinity or NaN.
std::optional<double> ParseRemoteDecimal(std::string_view text);

// A decimal number truncated toward zero (2.9 gives 2, -1.5 gives -1); nothing outside the range of an int.
std::optional<int> ParseRemoteNumber(std::string_view text);
