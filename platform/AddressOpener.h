// AddressOpener.h: opening an address in the browser or the store, and the system's share sheet; with its fake.
#pragma once

#include <string>
#include <vector>

class AddressOpener {
public:
    virtual ~AddressOpener() = default;
    virtual void Open(const std::string& address) = 0;
    virtual void Share(const std::string& text) = 0;
};

// Remembers each request as "open ADDRESS" or "share TEXT".
class RecordingAddressOpener : public AddressOpener {
public:
    std::vector<std::string> requests;
    void Open(const std::string& address) override { requests.push_back("open " + address); }
    void Share(const std::string& text) override { requests.push_back("share " + text); }
};
