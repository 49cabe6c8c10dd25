// SimClock.cpp: the headless host's device clock on the session's real time.
#include "sim/SimClock.h"

#include "engine/Time.h"
#include "sound_clock/DateTime.h"

CivilTime SimClock::LocalNow() {
    return DateTime::FromCivil(base).AddSeconds(time.realtimeSinceStartup - baseRealtime).Civil();
}

void SimClock::Set(const CivilTime& now) {
    base = now;
    baseRealtime = time.realtimeSinceStartup;
}

void SimClock::Advance(double seconds) { Set(DateTime::FromCivil(LocalNow()).AddSeconds(seconds).Civil()); }
