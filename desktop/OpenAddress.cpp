// OpenAddress.cpp: checking an address and starting the system's opener on it.
#include "desktop/OpenAddress.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cctype>

#define SDL_DISABLE_IMMINTRIN_H
#include <SDL.h>

#include "engine/Log.h"

namespace desktop {

bool IsOpenableAddress(const std::string& url) {
    std::string lower;
    for (char c : url) {
        auto byte = static_cast<unsigned char>(c);
        if (byte <= ' ' || byte == 0x7f) return false;
        lower += static_cast<char>(std::tolower(byte));
    }
    for (const char* scheme : {"https://", "http://", "mailto:"})
        if (lower.rfind(scheme, 0) == 0 && lower.size() > std::string(scheme).size()) return true;
    return false;
}

bool OpenAddress(const std::string& url, std::string& error, const std::string& opener) {
    if (!IsOpenableAddress(url)) {
        error = "not an address to open: " + url;
        return false;
    }
    // Two forks, so that the opener belongs to the system and not to the game: the middle process
    // ends at once and is reaped here, and no finished opener lingers as a zombie.
    pid_t middle = fork();
    if (middle < 0) {
        error = "cannot start " + opener;
        return false;
    }
    if (middle == 0) {
        pid_t child = fork();
        if (child == 0) {
            execlp(opener.c_str(), opener.c_str(), url.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        _exit(child < 0 ? 1 : 0);
    }
    int status = 0;
    waitpid(middle, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = "cannot start " + opener;
        return false;
    }
    return true;
}

void SystemAddressOpener::Open(const std::string& address) {
    std::string error;
    if (OpenAddress(address, error, program))
        eng::Log::Info("Opened " + address);
    else
        eng::Log::Warning("Address not opened: " + error);
}

void SystemAddressOpener::Share(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) == 0)
        eng::Log::Info("Copied to the clipboard for sharing: " + text);
    else
        eng::Log::Warning(std::string("Nothing to share with: ") + SDL_GetError());
}

}  // namespace desktop
