// LevelCommands.cpp: opening a level of either mode from its progress entry, as its menu button does, and leaving it.
#include "sim/LevelCommands.h"

#include <optional>

#include "board/GameCtrll.h"
#include "board/TouchCtrll.h"
#include "engine/Node.h"
#include "progress/GameManager.h"
#include "screens/HomeCtrll.h"
#include "screens/LevelButtonRules.h"
#include "screens/MenuPicture.h"
#include "screens/SourcePictures.h"
#include "sim/BoardCommands.h"
#include "sim/Session.h"

namespace {

// The size and lock of a level as the progress store holds them.
struct LevelEntry {
    int col = 0, row = 0;
    bool isUnlock = false;
};

std::optional<LevelEntry> EntryOf(bool isClassic, int level) {
    GameManager* manager = GameManager::instance;
    if (!manager) return std::nullopt;
    if (isClassic) {
        if (const ChildDataClassic* entry = manager->GetChildDataClassic(level))
            return LevelEntry{entry->col, entry->row, entry->isUnlock};
    } else if (const ChildDataPicture* entry = manager->GetChildDataPicture(level)) {
        return LevelEntry{entry->col, entry->row, entry->isUnlock};
    }
    return std::nullopt;
}

bool IsLevelInPlay() {
    HomeCtrll* home = HomeCtrll::instance;
    return home && home->objUI_GamePlay && home->objUI_GamePlay->ActiveInHierarchy();
}

bool OpenStoredLevel(Session& session, const std::vector<std::string>& args, std::string& error) {
    if (!Session::WantArgs(args, 2, error)) return false;
    if (args[0] != "classic" && args[0] != "picture") {
        error = "expected classic or picture, got \"" + args[0] + "\"";
        return false;
    }
    const bool isClassic = args[0] == "classic";
    auto number = Session::ParseInt(args[1], 1, 100000, error);
    if (!number) return false;
    const int level = static_cast<int>(*number);
    EnsureGameScene(session);
    const std::string name = args[0] + " level " + args[1];
    const std::optional<LevelEntry> entry = EntryOf(isClassic, level);
    if (!entry) {
        error = "there is no " + name;
        return false;
    }
    // A locked level opens only after its button's rewarded advertisement, which `click` can press.
    if (!entry->isUnlock) {
        error = "the " + name + " is locked";
        return false;
    }
    LevelInfo info{nullptr, entry->col, entry->row};
    if (!isClassic) {
        const MenuPicture* menu = MenuPicture::instance;
        const SourcePicture* source = menu ? menu->GetSourcePicture(level, menu->currentIndexTab) : nullptr;
        if (!source) {
            error = "the " + name + " has no picture";
            return false;
        }
        info.pictureSource = source->Picture();
    }
    // A level button is reached only through the menu, so a level in play is left first, its board stored.
    if (IsLevelInPlay()) HomeCtrll::instance->_click_Stage();
    // The mode as the home screen's buttons leave it for their menu.
    if (TouchCtrll* touch = TouchCtrll::instance) {
        touch->isClassicMode = isClassic;
        touch->isStoreMode = false;
    }
    OpenLevel(level, info, false);
    GameCtrll* game = GameCtrll::instance;
    if (!game || game->currentLevel != level || game->Col() != entry->col || game->Row() != entry->row) {
        error = "the game scene cannot lay out the " + name;
        return false;
    }
    return true;
}

bool LeaveLevel(Session&, const std::vector<std::string>& args, std::string& error) {
    if (!Session::WantArgs(args, 0, error)) return false;
    if (!IsLevelInPlay()) {
        error = "no level is in play";
        return false;
    }
    HomeCtrll::instance->_click_Stage();
    return true;
}

}  // namespace

void AddLevelCommands(CommandRegistry& registry) {
    registry.Add({"level", "level classic|picture N", OpenStoredLevel});
    registry.Add({"leave", "leave", LeaveLevel});
}
