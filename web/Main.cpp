// Main.cpp: the `slidewood` page: the desktop host's window, input and sound on the page's canvas, its frames
// from the browser's main loop, and the browser's own requests, pictures and links.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <string>
#include <vector>

#include "desktop/Audio.h"
#include "desktop/DesktopServices.h"
#include "desktop/GameArt.h"
#include "desktop/Host.h"
#include "desktop/Options.h"
#include "engine/Node.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "scenes/GameApp.h"
#include "scenes/GameScene.h"
#include "web/PageLinks.h"
#include "web/PageNetwork.h"
#include "web/PagePaths.h"
#include "web/PagePictures.h"
#include "web/PageWeb.h"

namespace {

// Everything the page runs on. The browser calls the frames after main has returned, so it lives on the heap
// for as long as the page does.
struct Page {
    explicit Page(desktop::Options options)
        : host(std::move(options), desktop::Host::Clock::now(), std::make_unique<web::PagePaths>()) {}
    desktop::Host host;
    web::PageLinks links;
    web::PageNetwork network;
    // Made once the host is open: they answer on its world's main-thread queue.
    std::unique_ptr<web::PageWeb> requests;
    std::unique_ptr<web::PageNameLookup> lookup;
    std::unique_ptr<web::PagePictures> pictures;
    std::unique_ptr<GameApp> game;
    bool isGameShown = false;
};

// The desktop's services (the simulated advertisements, analytics in the data folder, the remote settings, the
// clock) with the page's own links, network, look-ups and pictures in place of the computer's.
GameServices PageServices(Page& page, const desktop::Options& options) {
    eng::MainThreadQueue& mainThread = page.host.World().mainThread;
    page.requests = std::make_unique<web::PageWeb>(mainThread);
    page.lookup = std::make_unique<web::PageNameLookup>(mainThread);
    page.pictures = std::make_unique<web::PagePictures>(mainThread);
    GameServices services;
    page.host.ProvideAudio(services);
    eng::Node& node = page.host.World().CreateNode("DesktopServices");
    node.KeepOnSceneChange();
    // No mixer for videos: the page plays none.
    node.AddComponent<desktop::DesktopServices>().Provide(
        page.host.GetSettings(), page.host.DataFolder(), options.RunSeed().value_or(1), page.requests.get(), services,
        nullptr, [&page] { return page.host.Mapping().PixelsPerPointY(); });
    services.addressOpener = &page.links;
    services.deviceNetwork = &page.network;
    services.nameLookup = page.lookup.get();
    services.cameraPicker = &page.pictures->Camera();
    services.galleryPicker = &page.pictures->Gallery();
    return services;
}

Page* page = nullptr;

// A hidden page shows nothing and should be heard no more than a phone game in the background: the game pauses
// as the desktop's does when its window is minimised, and keeps its unfinished board. No frame may follow to copy
// the data folder to the browser's storage, so that is done at once.
EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    page->host.World().SetPaused(event->hidden);
    page->host.Sound().SetPaused(event->hidden);
    if (event->hidden) EM_ASM(Module.saveNow());
    return EM_FALSE;
}

void RunFrame(void* data) {
    Page& page = *static_cast<Page*>(data);
    if (!page.host.Frame()) emscripten_cancel_main_loop();
    // The loading screen's frames come first: the page hears when the game scene has drawn its first.
    if (!page.isGameShown && page.host.isGameReady()) {
        page.isGameShown = true;
        EM_ASM(Module.gameShown());
    }
}

}  // namespace

// The page is closed or left (the page's script calls it as the page goes): the game hears that it closes, as
// on a phone, and stores what it must.
extern "C" EMSCRIPTEN_KEEPALIVE void slidewood_page_closes() {
    if (page) page->host.World().Close();
}

// The page's own script (web/page.js) has mounted the data folder and turned the address's query into the
// arguments: the same options as the desktop's checks.
int main(int argc, char** argv) {
    std::string error;
    auto options = desktop::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "slidewood: %s\n", error.c_str());
        return 2;
    }
    page = new Page(*options);
    desktop::Host& host = page->host;
    host.soundOnThread = false;
    if (!host.Open(error)) {
        std::fprintf(stderr, "slidewood: %s\n", error.c_str());
        return 1;
    }
    desktop::RegisterGameArt(host.SpriteLibrary());
    page->game = std::make_unique<GameApp>(host.World(), PageServices(*page, *options));
    host.isGameReady = [&host] { return host.World().Scenes().ActiveIndex() == kSceneGame; };
    host.Start([start = desktop::StartFor(*options)] { page->game->Start(start); });
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
    // At the display's own pace (0: each animation frame of the page).
    emscripten_set_main_loop_arg(RunFrame, page, 0, EM_FALSE);
    return 0;
}
