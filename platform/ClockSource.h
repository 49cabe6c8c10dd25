// ClockSource.h: the device's local date and time, and a fake that a test sets.
#pragma once

// A local wall-clock time as the device shows it, to the second.
struct CivilTime {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;

    friend bool operator==(const CivilTime&, const CivilTime&) = default;
};

class ClockSource {
public:
    virtual ~ClockSource() = default;
    virtual CivilTime LocalNow() = 0;
};

class FakeClockSource : public ClockSource {
public:
    CivilTime now{2026, 3, 14, 12, 0, 0};
    CivilTime LocalNow() override { return now; }
};
