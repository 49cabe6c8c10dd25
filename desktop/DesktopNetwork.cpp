// DesktopNetwork.cpp: reading the computer's network interfaces.
#include "desktop/DesktopNetwork.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <cerrno>
#include <cstring>

namespace desktop {

namespace {

// Whether an interface other than the loopback one is up and running; nothing when the list cannot be read.
std::optional<bool> AnyInterfaceUp(std::string& failure) {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        failure = std::string("cannot read the network interfaces: ") + std::strerror(errno);
        return std::nullopt;
    }
    bool up = false;
    for (ifaddrs* entry = list; entry && !up; entry = entry->ifa_next)
        up = (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(list);
    return up;
}

}  // namespace

std::optional<int> DesktopNetwork::ApiLevel(std::string& failure) {
    failure = "not a phone";
    return std::nullopt;
}

// A computer's own Wi-Fi switch is not the game's to read: the state is "enabled" (the look-ups then decide),
// or "unknown" when not even the interfaces can be read.
std::optional<WifiStatus> DesktopNetwork::WifiState(std::string& failure) {
    return AnyInterfaceUp(failure).has_value() ? WifiStatus::WIFI_STATE_ENABLED : WifiStatus::WIFI_STATE_UNKNOWN;
}

std::optional<bool> DesktopNetwork::IsActiveNetworkConnected(std::string& failure) { return AnyInterfaceUp(failure); }

}  // namespace desktop
