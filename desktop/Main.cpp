// Main.cpp: the `slidewood` program: the game in a window, or headless for checks.
#include <cstdio>
#include <string>
#include <vector>

#include "desktop/Host.h"
#include "desktop/Options.h"

int main(int argc, char** argv) {
    auto started = desktop::Host::Clock::now();
    std::string error;
    auto options = desktop::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "slidewood: %s\n%s", error.c_str(), desktop::kUsage);
        return 2;
    }
    if (options->help) {
        std::fputs(desktop::kUsage, stdout);
        return 0;
    }
    desktop::Host host(*options, started);
    if (!host.Open(error)) {
        std::fprintf(stderr, "slidewood: %s\n", error.c_str());
        return 1;
    }
    host.Start(0);
    return host.Run();
}
