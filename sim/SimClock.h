// SimClock.h: the headless host's device clock: a set date and time that moves on with the session's real time,
// and jumps when a script says so.
#pragma once

#include "engine/Time.h"
#include "platform/ClockSource.h"

class SimClock : public ClockSource {
public:
    explicit SimClock(const eng::Time& time) : time(time) {}
    CivilTime LocalNow() override;
    void Set(const CivilTime& now);
    void Advance(double seconds);

private:
    const eng::Time& time;
    CivilTime base{2026, 3, 14, 12, 0, 0};
    double baseRealtime = 0;
};
