// CommunityController.cpp: filling the store pages and handing each address to the host's opener.
#include "services/CommunityController.h"

#include <cctype>

#include "engine/Instance.h"
#include "engine/Log.h"
#include "platform/AddressOpener.h"

// Turns configured addresses and app identifiers into calls on the host's opener. Start builds
// this game's store page once, so the pattern and the identifier must be set before it runs;
// InstallGame builds the promoted app's page anew on each call. Pages to open go through Open,
// while ShareGame makes the same checks itself because it ends in Share.
void CommunityController::Awake() {
    if (!eng::KeepFirst(instance, this)) GetWorld().Destroy(GetNode());
}

void CommunityController::OnDestroy() { eng::Release(instance, this); }

void CommunityController::Start() { url = StorePage(RatingURLAndroid, appId); }

bool CommunityController::IsPlainPackageName(const std::string& id) {
    if (id.empty()) return false;
    // Read as unsigned char because isalnum is undefined for the negative values a plain char can
    // hold.
    for (unsigned char c : id)
        if (!std::isalnum(c) && c != '.' && c != '_') return false;
    return true;
}

std::string CommunityController::StorePage(const std::string& pattern, const std::string& id) {
    if (pattern.empty() || !IsPlainPackageName(id)) return "";
    std::string page;
    for (std::size_t i = 0; i < pattern.size();) {
        // The index walks the pattern only, so inserted text is not scanned again: "page/{0}" with
        // "a.b" gives "page/a.b".
        if (pattern.compare(i, 3, "{0}") == 0) {
            page += id;
            i += 3;
        } else {
            page += pattern[i++];
        }
    }
    return page;
}

void CommunityController::Open(const std::string& address, const char* what) {
    if (address.empty() || !addressOpener) {
        eng::Log::Warning(std::string("CommunityController: there is no ") + what + " to open");
        return;
    }
    // Runs after the checks, so a refused call announces no leaving, and before the opener acts.
    if (onLeaving) onLeaving();
    addressOpener->Open(address);
}

void CommunityController::OpenFacebook() { Open(urlFacebook, "social page"); }

void CommunityController::OpenInstagram() { Open(urlInstagram, "social page"); }

void CommunityController::RateGame() {
    if (url.empty()) {
        eng::Log::Warning("Unable to open URL, invalid OS");
        return;
    }
    Open(url, "store page");
}

void CommunityController::InstallGame() {
    // An unset hook and a hook without an app end alike, in the warning below.
    const std::optional<std::string> app = currentCrossAppByVideo ? currentCrossAppByVideo() : std::nullopt;
    if (!app) {
        eng::Log::Warning("CommunityController: the cross-promotion is not set up; no promoted app to open");
        return;
    }
    if (!IsPlainPackageName(*app)) {
        eng::Log::Warning("CommunityController: \"" + *app + "\" is not an app identifier; its page is not opened");
        return;
    }
    urls = StorePage(RatingURLAndroid, *app);
    Open(urls, "store page of the promoted app");
}

void CommunityController::MoreGame() { Open(urlMoregames, "developer page"); }

void CommunityController::ShareGame() {
    if (url.empty() || !addressOpener) {
        eng::Log::Warning("CommunityController: there is no store page to share");
        return;
    }
    if (onLeaving) onLeaving();
    addressOpener->Share(url);
}

void CommunityController::OpenYoutube() { Open(urlYoutube, "video channel"); }
