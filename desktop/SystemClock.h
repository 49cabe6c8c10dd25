// SystemClock.h: the computer's local date and time.
#pragma once

#include "platform/ClockSource.h"

namespace desktop {

class SystemClock : public ClockSource {
public:
    CivilTime LocalNow() override;
};

}  // namespace desktop
