// RemoteConfigService.cpp: the names of the service's statuses, as the remote settings log them.
#include "platform/RemoteConfigService.h"

// Maps statuses to string literals, which callers may keep but must not free; neither function
// holds state.
const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // A number cast to the enum that is neither 0 nor 7, say 3, ends here and reads as
    // unavailable.
    return "UnavailableOther";
}

const char* LastFetchStatusName(LastFetchStatus status) {
    switch (status) {
        case LastFetchStatus::Success:
            return "Success";
        case LastFetchStatus::FailureThrottled:
            return "Failure (throttled)";
        case LastFetchStatus::FailureError:
            return "Failure (error)";
        case LastFetchStatus::Pending:
            return "Pending";
    }
    // A value outside the four reads as pending, not as a success.
    return "Pending";
}
