// InstalledApps.h: a computer has none of the phone apps a promotion names: the settings list those counted as
// installed.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/AppInstallations.h"

namespace desktop {

class InstalledApps : public AppInstallations {
public:
    std::vector<std::string> ids;

    bool IsInstalled(const std::string& bundleId, std::string&) override {
        return std::find(ids.begin(), ids.end(), bundleId) != ids.end();
    }
};

}  // namespace desktop
