// DeviceNetwork.h: what the device tells of its network (its Wi-Fi state, whether a network is connected), and
// a fake that answers as a test sets it.
#pragma once

#include <optional>
#include <string>

// The device's Wi-Fi state, numbered as the phone's platform numbers it.
enum class WifiStatus {
    WIFI_STATE_DISABLING = 0,
    WIFI_STATE_DISABLED = 1,
    WIFI_STATE_ENABLING = 2,
    WIFI_STATE_ENABLED = 3,
    WIFI_STATE_UNKNOWN = 4,
};

const char* WifiStatusName(WifiStatus status);

// Each query answers nothing, with `failure` set to why, when the platform cannot be asked.
class DeviceNetwork {
public:
    virtual ~DeviceNetwork() = default;
    // The level of the phone platform's interfaces; nothing off the phone.
    virtual std::optional<int> ApiLevel(std::string& failure) = 0;
    virtual std::optional<WifiStatus> WifiState(std::string& failure) = 0;
    virtual std::optional<bool> IsActiveNetworkConnected(std::string& failure) = 0;
};

class FakeDeviceNetwork : public DeviceNetwork {
public:
    std::optional<WifiStatus> wifi = WifiStatus::WIFI_STATE_ENABLED;  // nothing: the query fails
    bool isConnected = true;

    std::optional<int> ApiLevel(std::string& failure) override {
        failure = "no phone platform";
        return std::nullopt;
    }
    std::optional<WifiStatus> WifiState(std::string& failure) override {
        if (!wifi) failure = "the Wi-Fi service cannot be reached";
        return wifi;
    }
    std::optional<bool> IsActiveNetworkConnected(std::string&) override { return isConnected; }
};
