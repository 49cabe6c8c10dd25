// PromotionCommands.cpp: steering the downloads of the cross-promotion and printing its state.
#include "sim/PromotionCommands.h"

#include "engine/Node.h"
#include "engine/UiGraphics.h"
#include "services/CrossPromotionCatalog.h"
#include "services/CrossPromotionManager.h"
#include "services/VideoPlayer.h"
#include "sim/Session.h"

namespace {

// Lets a script choose what web addresses answer and read back the state of the cross-promotion.
// Web edits the session's table of bodies by address: an address alone removes its entry, and
// further words are joined with single blanks into its body, replacing an earlier one.
// PrintPromotion reads the catalogue and manager singletons and answers in five lines, built with
// the small formatters between the two.
bool Web(Session& session, const std::vector<std::string>& args, std::string& error) {
    if (args.empty()) {
        error = "expected an address and what it answers";
        return false;
    }
    if (args.size() == 1) {
        session.web.bodies.erase(args[0]);
        return true;
    }
    std::string text = args[1];
    for (std::size_t i = 2; i < args.size(); ++i) text += " " + args[i];
    session.web.bodies[args[0]] = text;
    return true;
}

// An empty app name or address becomes "-", so the line keeps its four fields and a reader can
// split it on blanks.
std::string Slot(const char* name, const CrossInfo& info) {
    return std::string(name) + " " + (info.crossApp.empty() ? "-" : info.crossApp) + " " +
           std::to_string(info.indexContent) + " " + (info.contentUrl.empty() ? "-" : info.contentUrl);
}

// A null texture gives "none"; one of 320 by 50 gives "320x50".
std::string Size(const eng::TexturePtr& picture) {
    return picture ? std::to_string(picture->width) + "x" + std::to_string(picture->height) : "none";
}

const char* Shown(const eng::Node* node) { return node && node->ActiveInHierarchy() ? "1" : "0"; }

// Both singletons have to exist before anything is answered, so a failed print leaves no partial
// output.
bool PrintPromotion(Session& session, const std::vector<std::string>& args, std::string& error) {
    if (!Session::WantArgs(args, 0, error)) return false;
    const CrossPromotionCatalog* catalog = CrossPromotionCatalog::instance;
    const CrossPromotionManager* manager = CrossPromotionManager::instance;
    if (!catalog || !manager) {
        error = "the game scene is not loaded (use load game first)";
        return false;
    }
    auto flag = [](bool on) { return on ? "1" : "0"; };
    session.Answer(std::string("promotion setup ") + flag(catalog->isSetUp) + " enable " +
                   flag(catalog->EnableCrossPromotion) + " start " + flag(catalog->EnableVideoOnStart) + " end " +
                   flag(catalog->EnableVideoOnEndgame) + " banner " + flag(catalog->EnableBannerOnSetting));
    session.Answer(Slot("icon", catalog->CurrentCrossIconInfo));
    session.Answer(Slot("video", catalog->CurrentCrossVideoInfo));
    session.Answer(Slot("banner", catalog->CurrentCrossBannerInfo));
    session.Answer("pictures icon " + Size(catalog->appIcon) + " banner " + Size(catalog->appBanner));
    // The end-game player may be null, hence the test before isPlaying; "playing" tells of this
    // player alone, not of the one at the start.
    const VideoPlayer* end = manager->videoPlayerEndGame;
    session.Answer(std::string("panels start ") + Shown(CrossPromotionManager::PanelOf(manager->videoPlayer)) +
                   " end " + Shown(CrossPromotionManager::PanelOf(end)) + " playing " + flag(end && end->isPlaying()) +
                   " settings-banner " +
                   Shown(manager->sprBannerSetting ? &manager->sprBannerSetting->GetNode() : nullptr));
    return true;
}

}  // namespace

void AddPromotionCommands(CommandRegistry& registry) {
    registry.Add({"web", "web URL [TEXT]", Web});
    registry.Add({"print promotion", "print promotion", PrintPromotion});
}
