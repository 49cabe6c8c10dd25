// PageLinks.cpp: window.open in a new tab, navigator.share or the clipboard.
#include "web/PageLinks.h"

#include <emscripten.h>

#include "desktop/OpenAddress.h"
#include "engine/Log.h"

namespace {

// A tab of its own that cannot reach back into the game's page. The browser allows it within a moment of the
// player's tap, which is when the game asks.
// clang-format off
EM_JS(int, slidewood_open_tab, (const char* address), {
    return window.open(UTF8ToString(address), "_blank", "noopener,noreferrer") ? 1 : 0;
});

EM_JS(void, slidewood_share, (const char* text), {
    const value = UTF8ToString(text);
    const copy = () => navigator.clipboard ? navigator.clipboard.writeText(value) : Promise.reject("no clipboard");
    (navigator.share ? navigator.share({text: value}).catch(copy) : copy())
        .catch(why => console.warn("Sharing is unavailable here: " + why));
});
// clang-format on

}  // namespace

namespace web {

void PageLinks::Open(const std::string& address) {
    if (!desktop::IsOpenableAddress(address)) {
        eng::Log::Warning("Not opened, since it is no web address: " + address);
        return;
    }
    // A blocked pop-up opens nothing; the player can tap again.
    if (!slidewood_open_tab(address.c_str())) eng::Log::Warning("The browser did not open a tab for " + address);
}

void PageLinks::Share(const std::string& text) { slidewood_share(text.c_str()); }

}  // namespace web
