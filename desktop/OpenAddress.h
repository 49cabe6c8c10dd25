// OpenAddress.h: opening a web page (a store page, a social page) in the player's browser, for the game too.
#pragma once

#include <string>

#include "platform/AddressOpener.h"

namespace desktop {

// Whether an address may be handed to the system to open: http, https or mailto, with no spaces
// or control characters. Anything else (a file, a script, an option-like "-x") is refused, since
// the opener would act on it with the player's rights.
bool IsOpenableAddress(const std::string& url);

// Starts `opener` (the desktop's "xdg-open" unless another is given) with the address as its only
// argument, without a shell and without waiting for it. False, with `error`, when refused or when
// it could not be started.
bool OpenAddress(const std::string& url, std::string& error, const std::string& opener = "xdg-open");

// The game's opener on a computer: addresses through OpenAddress, each refusal or failure logged; a computer has
// no share sheet, so what would be shared is put on the clipboard.
class SystemAddressOpener : public AddressOpener {
public:
    std::string program = "xdg-open";
    void Open(const std::string& address) override;
    void Share(const std::string& text) override;
};

}  // namespace desktop
