// Main.cpp: the `slidewood` program: the game in a window, or headless for checks.
#include <cstdio>
#include <string>
#include <vector>

#include "board/TouchCtrll.h"
#include "desktop/DesktopPhotos.h"
#include "desktop/DesktopServices.h"
#include "desktop/GameArt.h"
#include "desktop/Host.h"
#include "desktop/Options.h"
#include "desktop/Script.h"
#include "engine/KeyValueStore.h"
#include "engine/Node.h"
#include "engine/TextResource.h"
#include "engine/World.h"
#include "progress/GameManager.h"
#include "progress/RecordParse.h"
#include "scenes/GameScene.h"
#include "screens/MenuClassic.h"

namespace {

// For checks, `--level N` opens classic level N (unlocked, as a skip would) as soon as the scene has
// started, as the classic menu's next-level step would; otherwise the game opens on its home screen.
class OpenLevel : public eng::Component {
public:
    explicit OpenLevel(int level) : level(level) {}
    void Start() override {
        if (MenuClassic::instance && GameManager::instance) {
            if (TouchCtrll::instance) TouchCtrll::instance->isClassicMode = true;
            MenuClassic::instance->NextLevel(level, false, true);
        }
        GetWorld().Destroy(GetNode());
    }

private:
    int level;
};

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
    desktop::Host host(*options, started);
    if (!host.Open(error)) {
        std::fprintf(stderr, "slidewood: %s\n", error.c_str());
        return 1;
    }
    desktop::RegisterGameArt(host.SpriteLibrary());
    RegisterScenes(host.World());
    // A check of one level, picture or photo starts as a returning player: the first start would open classic
    // level 1 with its tutorial over it.
    const bool isCheck = options->level > 0 || options->pictureCol > 0 || !options->photoPath.empty();
    if (isCheck) host.World().store.SetInt(MenuClassic::kKeyFirstStart, 1);
    host.Start(kSceneGame);
    eng::Node& servicesNode = host.World().CreateNode("DesktopServices");
    servicesNode.KeepOnSceneChange();
    auto& services = servicesNode.AddComponent<desktop::DesktopServices>();
    services.settings = host.GetSettings();
    services.dataFolder = host.DataFolder();
    services.seed = options->seed.value_or(1);
    auto& photos = host.World().CreateNode("DesktopPhotos").AddComponent<desktop::DesktopPhotos>();
    photos.startCol = options->pictureCol, photos.startRow = options->pictureRow;
    photos.startPhoto = options->photoPath;
    host.onFileDropped = [&photos](const std::string& path) { photos.OnFileDropped(path); };
    if (options->level > 0 && options->pictureCol == 0 && options->photoPath.empty())
        host.World().CreateNode("OpenLevel").AddComponent<OpenLevel>(options->level);
    return host.Run();
}
