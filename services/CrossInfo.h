// CrossInfo.h: the cross-promotion's lists of promoted apps and their media, and the current choice of one slot,
// as the remote settings and the store hold them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The current choice of a slot (icon, video or banner): members in this order in its stored form.
struct CrossInfo {
    std::string crossApp;  // the current app's identifier
    int indexContent = 0;  // the current address among the app's
    int indexCross = 0;    // the current app among the list's
    std::string contentUrl;
    int countCross = 0;    // apps in the list when the record was built
    int countContent = 0;  // addresses of the current app when it was chosen

    friend bool operator==(const CrossInfo&, const CrossInfo&) = default;
};

// A slot's list: each promoted app's identifier and its media addresses, in the rotation order.
using CrossList = std::vector<std::pair<std::string, std::vector<std::string>>>;

// The list of a remote text, a JSON object of app identifiers to arrays of addresses. An app whose identifier is
// not a plain package name, and an address that `isMediaAddress` refuses, are left out (an app with no address
// left goes too), each named in `dropped`; a text that is no such object is an empty list.
CrossList ParseCrossList(const std::string& text, const std::function<bool(const std::string&)>& isMediaAddress,
                         std::vector<std::string>& dropped);

std::string CrossInfoText(const CrossInfo& info);
// None for a text that is not a whole record: an object with each member of its type, the counts at least 0.
std::optional<CrossInfo> ParseCrossInfo(const std::string& text);
