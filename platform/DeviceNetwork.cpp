// DeviceNetwork.cpp: the names of the Wi-Fi states, as the connectivity check logs them.
#include "platform/DeviceNetwork.h"

const char* WifiStatusName(WifiStatus status) {
    switch (status) {
        case WifiStatus::WIFI_STATE_DISABLING:
            return "WIFI_STATE_DISABLING";
        case WifiStatus::WIFI_STATE_DISABLED:
            return "WIFI_STATE_DISABLED";
        case WifiStatus::WIFI_STATE_ENABLING:
            return "WIFI_STATE_ENABLING";
        case WifiStatus::WIFI_STATE_ENABLED:
            return "WIFI_STATE_ENABLED";
        case WifiStatus::WIFI_STATE_UNKNOWN:
            return "WIFI_STATE_UNKNOWN";
    }
    return "WIFI_STATE_UNKNOWN";
}
