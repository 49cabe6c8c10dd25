// SimClock.cpp: the device clock of the headless host on the session's real time.
#include "sim/SimClock.h"

#include "sound_clock/DateTime.h"

CivilTime SimClock::LocalNow() {
    return DateTime::FromCivil(base).AddSeconds(time.realtimeSinceStartup - baseRealtime + eng::Time::epsilon).Civil();
}

void SimClock::Set(const CivilTime& now) {
    base = now;
    baseRealtime = time.realtimeSinceStartup;
}

void SimClock::Advance(double seconds) { Set(DateTime::FromCivil(LocalNow()).AddSeconds(seconds).Civil()); }
