// MediationSdk.cpp: the names of the mediation SDK's formats and error codes.
#include "platform/MediationSdk.h"

// Turns error codes and formats into fixed texts through two independent switches that keep no
// state. Both return string literals, so the pointer stays valid for the whole run and the caller
// must not free it.
const char* MediationErrorCodeName(MediationErrorCode code) {
    switch (code) {
        case MediationErrorCode::Unspecified:
            return "Unspecified";
        case MediationErrorCode::NoFill:
            return "NoFill";
        case MediationErrorCode::NetworkError:
            return "NetworkError";
        case MediationErrorCode::NetworkTimeout:
            return "NetworkTimeout";
        case MediationErrorCode::NoNetwork:
            return "NoNetwork";
        case MediationErrorCode::AdLoadFailed:
            return "AdLoadFailed";
        case MediationErrorCode::DisplayFailed:
            return "DisplayFailed";
        case MediationErrorCode::AlreadyShowing:
            return "AlreadyShowing";
        case MediationErrorCode::NotReady:
            return "NotReady";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Unspecified";
}

const char* MediationFormatName(MediationFormat format) {
    switch (format) {
        case MediationFormat::Interstitial:
            return "INTER";
        case MediationFormat::Rewarded:
            return "REWARDED";
        case MediationFormat::Banner:
            return "BANNER";
    }
    // Unlike an unknown error code, a format outside the three gives an empty text, still not
    // null.
    return "";
}
