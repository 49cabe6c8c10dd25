// DateTime.cpp: days from the civil calendar and back, and the fixed-form text of a time.
#include "sound_clock/DateTime.h"

#include <cmath>

namespace {

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // Years are counted from March, which puts the leap day last: January and February belong to
    // the year before.
    y -= m <= 2;
    // Rounds down to the 400-year cycle for negative years too, which keeps `yoe` within 0 to 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // Days since 1 March: 14 March gives 0 + 14 - 1 = 13, and 1 January, month 10 of this count,
    // gives 1532 / 5 = 306.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // A cycle has 146097 days, and 719468 days lie between 1 March of year 0 and 1 January 1970.
    // For that date era is 4 and doe 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

// Undoes DaysFromCivil step by step, on the same years that start in March.
void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365. On the last day of a cycle, 146096 - 100 + 4
    // - 1 = 145999 gives year 399; without the last term it would be 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

// The month must be 1 to 12, since it indexes the table. February has 29 days in 2000 but 28 in
// 1900.
int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

// Plain division rounds toward zero; this rounds down, so -1 / 86400 gives -1 and times before
// 1970 fall on the right day.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

struct Field {
    const char* token;
    int CivilTime::*member;
};
constexpr Field kFields[] = {{"yyyy", &CivilTime::year}, {"MM", &CivilTime::month},  {"dd", &CivilTime::day},
                             {"HH", &CivilTime::hour},   {"mm", &CivilTime::minute}, {"ss", &CivilTime::second}};

// Null means the character at `at` stands for itself. Case matters: "MM" is the month, "mm" the
// minute.
const Field* FieldAt(std::string_view format, std::size_t at) {
    for (const Field& field : kFields)
        if (format.substr(at).starts_with(field.token)) return &field;
    return nullptr;
}

}  // namespace

DateTime DateTime::FromCivil(const CivilTime& c) {
    return {DaysFromCivil(c.year, c.month, c.day) * 86400 + c.hour * 3600 + c.minute * 60 + c.second};
}

CivilTime DateTime::Civil() const {
    CivilTime c;
    // Rounded down, so `rest` is 0 to 86399: -1 second gives day -1 and 23:59:59 on 31 December
    // 1969.
    const std::int64_t days = FloorDiv(seconds, 86400);
    std::int64_t rest = seconds - days * 86400;
    CivilFromDays(days, c.year, c.month, c.day);
    c.hour = static_cast<int>(rest / 3600);
    c.minute = static_cast<int>(rest / 60 % 60);
    c.second = static_cast<int>(rest % 60);
    return c;
}

DateTime DateTime::Midnight() const { return {FloorDiv(seconds, 86400) * 86400}; }

// Fractions round down: 0.9 adds nothing and -0.5 goes back a whole second. MyTime adds a small
// slack first for this reason.
DateTime DateTime::AddSeconds(double s) const { return {seconds + static_cast<std::int64_t>(std::floor(s))}; }

std::string FormatDateTime(DateTime time, std::string_view format) {
    const CivilTime civil = time.Civil();
    std::string text;
    for (std::size_t at = 0; at < format.size();) {
        const Field* field = FieldAt(format, at);
        if (!field) {
            text += format[at++];
            continue;
        }
        const std::size_t width = std::char_traits<char>::length(field->token);
        std::string digits = std::to_string(civil.*field->member);
        // Pads with zeros to the token's width, so March under "MM" becomes "03".
        if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
        text += digits;
        at += width;
    }
    return text;
}

std::optional<DateTime> ParseDateTime(std::string_view text, std::string_view format) {
    CivilTime civil;
    std::size_t pos = 0;
    for (std::size_t at = 0; at < format.size();) {
        const Field* field = FieldAt(format, at);
        if (!field) {
            if (pos >= text.size() || text[pos] != format[at]) return std::nullopt;
            ++pos, ++at;
            continue;
        }
        const std::size_t width = std::char_traits<char>::length(field->token);
        if (pos + width > text.size()) return std::nullopt;
        int value = 0;
        for (std::size_t i = 0; i < width; ++i) {
            const char c = text[pos + i];
            // Accepts digits alone, so a sign or a blank inside a field fails the parse.
            if (c < '0' || c > '9') return std::nullopt;
            value = value * 10 + (c - '0');
        }
        civil.*field->member = value;
        pos += width;
        at += width;
    }
    // Text left over after the format ends is a mismatch.
    if (pos != text.size()) return std::nullopt;
    // The month is checked before DaysInMonth uses it as an index. 2026-02-29 is refused here, as
    // that February has 28 days.
    if (civil.year < 1 || civil.month < 1 || civil.month > 12 || civil.day < 1 ||
        civil.day > DaysInMonth(civil.year, civil.month) || civil.hour > 23 || civil.minute > 59 || civil.second > 59)
        return std::nullopt;
    return DateTime::FromCivil(civil);
}
