// SystemClock.cpp: the local time of the computer's time zone, to the second.
#include "desktop/SystemClock.h"

#include <ctime>

namespace desktop {

CivilTime SystemClock::LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // A leap second reads as the second before it.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec > 59 ? 59 : local.tm_sec};
}

}  // namespace desktop
