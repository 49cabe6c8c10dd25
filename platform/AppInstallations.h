// AppInstallations.h: whether another app is installed on the device, asked by its identifier; with its fake.
#pragma once

#include <set>
#include <string>

class AppInstallations {
public:
    virtual ~AppInstallations() = default;
    // Whether the app of `bundleId` is installed; false with `error` set when the question cannot be answered.
    virtual bool IsInstalled(const std::string& bundleId, std::string& error) = 0;
};

// Answers from the set it is given, or fails every question when told to.
class FakeAppInstallations : public AppInstallations {
public:
    std::set<std::string> installed;
    bool isFailing = false;

    bool IsInstalled(const std::string& bundleId, std::string& error) override {
        if (isFailing) {
            error = "the package manager cannot be reached";
            return false;
        }
        return installed.count(bundleId) > 0;
    }
};
