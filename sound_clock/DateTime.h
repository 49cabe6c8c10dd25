// DateTime.h: local dates and times to the second, as plain calendar arithmetic, and their text in a fixed form.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ClockSource.h"

// Seconds of local wall-clock time counted on the calendar from 1 January 1970, with every day 86400 s long:
// differences are calendar differences, which a daylight-saving change does not stretch.
struct DateTime {
    std::int64_t seconds = 0;

    static DateTime FromCivil(const CivilTime& civil);
    CivilTime Civil() const;
    // The same date at 00:00:00.
    DateTime Midnight() const;
    DateTime AddSeconds(double s) const;
    // This time minus `earlier`, in days with fractions.
    double DaysSince(DateTime earlier) const { return double(seconds - earlier.seconds) / 86400.0; }

    friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

// The format's fields "yyyy", "MM", "dd", "HH", "mm", "ss" (always that many digits) and any other character as it
// stands; the same in every locale.
std::string FormatDateTime(DateTime time, std::string_view format);
// The exact reverse: the whole text must match the format and name a real date and time.
std::optional<DateTime> ParseDateTime(std::string_view text, std::string_view format);
