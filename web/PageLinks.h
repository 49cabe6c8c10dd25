// PageLinks.h: the game's community links in a browser page: an address opens in a new tab, and what would be
// shared goes to the browser's share sheet, or to the clipboard where it has none.
#pragma once

#include <string>

#include "platform/AddressOpener.h"

namespace web {

class PageLinks : public AddressOpener {
public:
    // Only the addresses the desktop would hand to its opener (http, https, mailto); others are refused with a
    // warning.
    void Open(const std::string& address) override;
    void Share(const std::string& text) override;
};

}  // namespace web
