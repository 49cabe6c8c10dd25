// Main.cpp: the `slidewood` program: the game in a window, or headless for checks.
#include <cstdio>
#include <string>
#include <vector>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "art/Pictures.h"
#include "desktop/DesktopPhotos.h"
#include "desktop/DesktopServices.h"
#include "desktop/GameArt.h"
#include "desktop/Host.h"
#include "desktop/Options.h"
#include "desktop/QaPictures.h"
#include "desktop/Script.h"
#include "desktop/WebClient.h"
#include "engine/Node.h"
#include "engine/SceneManager.h"
#include "engine/TextResource.h"
#include "engine/World.h"
#include "progress/RecordParse.h"
#include "scenes/GameApp.h"
#include "scenes/GameScene.h"

namespace {

// The back ends of the computer on nodes of their own, kept while the game runs, in the game's services.
GameServices ComputerServices(desktop::Host& host, const desktop::Options& options, desktop::WebClient& web,
                              desktop::DesktopPhotos*& photos) {
    GameServices services;
    host.ProvideAudio(services);
    eng::Node& servicesNode = host.World().CreateNode("DesktopServices");
    servicesNode.KeepOnSceneChange();
    servicesNode.AddComponent<desktop::DesktopServices>().Provide(
        host.GetSettings(), host.DataFolder(), options.RunSeed().value_or(1), &web, services, &host.Sound(),
        [&host] { return host.Mapping().PixelsPerPointY(); });
    eng::Node& photosNode = host.World().CreateNode("DesktopPhotos");
    photosNode.KeepOnSceneChange();
    photos = &photosNode.AddComponent<desktop::DesktopPhotos>();
    photos->gallery.folder = host.Paths().PicturesFolder();
    services.cameraPicker = &photos->camera;
    services.galleryPicker = &photos->gallery;
    if (options.qa) services.qaPictureFolder = desktop::QaPictureFolder(host.GetSettings(), host.DataFolder());
    services.paintThreads = art::MachineThreads();
    return services;
}

// The classic levels the game ships, each with its button in the classic menu.
int ClassicLevelCount() {
    std::string why;
    std::optional<std::string_view> text = eng::LoadTextResource("DataClassic");
    auto list = text ? ParseChildDataClassicList(*text, why) : std::nullopt;
    return list ? static_cast<int>(list->size()) : 0;
}

}  // namespace

int main(int argc, char** argv) {
    auto started = desktop::Host::Clock::now();
#if defined(__GLIBC__)
    // Each worker thread would otherwise get a heap of its own, whose freed scraps no other thread reuses: the few
    // threads of the game share one, and what they free serves the next picture or text.
    mallopt(M_ARENA_MAX, 1);
#endif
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
    // What the options name must exist: a classic level of the game, a script that reads.
    if (const int levels = ClassicLevelCount(); options->level > levels) {
        std::fprintf(stderr, "slidewood: --level %d: the game has classic levels 1 to %d\n", options->level, levels);
        return 2;
    }
    if (!options->scriptPath.empty() && !desktop::LoadScript(options->scriptPath, error)) {
        std::fprintf(stderr, "slidewood: --script: %s\n", error.c_str());
        return 2;
    }
    // Web requests whose answers arrive between frames, before the frame that follows; made before the host, so
    // that the services on its world never outlive it.
    desktop::WebClient web;
    desktop::Host host(*options, started);
    host.beforeTick = [&web] { web.Poll(); };
    host.isWaiting = [&web] { return web.Pending() > 0; };
    if (!host.Open(error)) {
        std::fprintf(stderr, "slidewood: %s\n", error.c_str());
        return 1;
    }
    desktop::RegisterGameArt(host.SpriteLibrary());
    desktop::DesktopPhotos* photos = nullptr;
    GameApp game(host.World(), ComputerServices(host, *options, web, photos));
    host.onFileDropped = [photos](const std::string& path) { photos->OnFileDropped(path); };
    host.isGameReady = [&host] { return host.World().Scenes().ActiveIndex() == kSceneGame; };
    host.Start([&] { game.Start(desktop::StartFor(*options)); });
    return host.Run();
}
