// DesktopNetwork.h: the device's network as a computer can tell it: no phone platform, Wi-Fi counted as on
// (unknown when the network interfaces cannot be read), a network connected when an interface other than the
// loopback one is up.
#pragma once

#include "platform/DeviceNetwork.h"

namespace desktop {

class DesktopNetwork : public DeviceNetwork {
public:
    std::optional<int> ApiLevel(std::string& failure) override;
    std::optional<WifiStatus> WifiState(std::string& failure) override;
    std::optional<bool> IsActiveNetworkConnected(std::string& failure) override;
};

}  // namespace desktop
