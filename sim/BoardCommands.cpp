// BoardCommands.cpp: loading the game scene, setting up a numbers board, pressing tiles and controls, printing.
#include "sim/BoardCommands.h"

#include <algorithm>
#include <sstream>

#include "board/GameCtrll.h"
#include "board/SelectObject3D.h"
#include "board/TouchCtrll.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/SceneManager.h"
#include "progress/GameManager.h"
#include "scenes/GameScene.h"
#include "scenes/LevelOpening.h"
#include "services/BridgeController.h"
#include "sim/Session.h"

namespace {

// Longer than the loader's waits for the mediation, the services and the app-open request put together.
constexpr std::int64_t kMaxLoadingFrames = 60 * Session::kFramesPerSecond;

}  // namespace

void LoadGameScene(Session& session) {
    StartOptions options;
    // The options are filled before Start, which is handed them once for the whole run.
    options.isQaTool = session.isQaTool;
    session.app.Start(options);
    // The loading screen hands over to the game scene once the services have answered: within the loader's own
    // bounds, however the fakes are steered. An opening advertisement held on screen holds it; the script closes it.
    auto isHeld = [] { return BridgeController::instance && BridgeController::instance->IsFullScreenAdShowing(); };
    // Ends in one of three ways: the game scene is active, an advertisement holds the screen, or
    // the frame limit is spent. None is reported to the caller, so the game scene is not certain
    // on return.
    for (std::int64_t frame = 0;
         frame < kMaxLoadingFrames && session.world.Scenes().ActiveIndex() != kSceneGame && !isHeld(); ++frame)
        session.Frames(1);
    // The game scene's first frame, in which its controllers start. It is left out while an
    // advertisement holds the loader; the script has to close that and let frames run before the
    // scene can appear.
    if (!isHeld()) session.Frames(1);
}

void EnsureGameScene(Session& session) {
    // Both are asked for, since handlers go on to use the controller and not just the scene. When
    // they are there the game in progress is kept, so a second `load game` does not restart it.
    if (session.world.Scenes().ActiveIndex() == kSceneGame && GameCtrll::instance) return;
    LoadGameScene(session);
}

// A column count above zero is the sign of a board; the scene alone may have none yet. The
// handlers here dereference GameCtrll::instance without a check of their own, so this has to pass
// first.
bool NeedBoard(std::string& error) {
    if (GameCtrll::instance && GameCtrll::instance->Col() > 0) return true;
    error = "no board is set up (use classic C R first)";
    return false;
}

namespace {

// Puts the space before each value, so the line has none at its end, and an empty list gives the
// word alone.
std::string Join(const char* word, const std::vector<int>& values) {
    std::ostringstream line;
    line << word;
    for (int v : values) line << ' ' << v;
    return line.str();
}

// A player's press on a tile node: a hidden tile or a masked board takes no press.
void PressTile(eng::Node& node) {
    // Relies on PressBy having passed NeedBoard, as the instance is not checked here.
    GameCtrll& game = *GameCtrll::instance;
    // A press that is not taken is no error: the script goes on, and only a later print tells that
    // nothing moved.
    if (game.objMaskGamePlay && game.objMaskGamePlay->ActiveInHierarchy()) return;
    if (!node.ActiveInHierarchy()) return;
    if (auto* select = node.GetComponent<SelectObject3D>()) select->OnMouseDown();
}

// Presses a control of the scene by its node's name; one that is not shown cannot be pressed.
Handler PressControl(const char* nodeName) {
    // The handler keeps the pointer and not a copy of the text, so the name must outlive the
    // registry; the callers pass string literals.
    return [nodeName](Session& session, const std::vector<std::string>& args, std::string& error) {
        if (!Session::WantArgs(args, 0, error)) return false;
        eng::Node* node = session.world.FindNode(nodeName);
        eng::Button* button = node ? node->GetComponent<eng::Button>() : nullptr;
        if (!button || !node->ActiveInHierarchy()) {
            error = std::string("the control ") + nodeName + " is not shown";
            return false;
        }
        // A control that is shown but not interactable swallows the press and the command still
        // succeeds, whereas a hidden one stops the script.
        if (button->IsInteractable()) button->onClick.Invoke();
        return true;
    };
}

bool SetUpClassic(Session& session, const std::vector<std::string>& args, std::string& error) {
    if (!Session::WantArgs(args, 2, error)) return false;
    auto col = Session::ParseInt(args[0], 2, 64, error);
    if (!col) return false;
    auto row = Session::ParseInt(args[1], 2, 64, error);
    if (!row) return false;
    // Comes after both sizes are parsed, so a mistyped line neither starts the game nor disturbs a
    // board in play.
    EnsureGameScene(session);
    return OpenClassicBoard(static_cast<int>(*col), static_cast<int>(*row), error);
}

// The board comes first because its size decides how many words are wanted: a board of 3 by 3
// takes nine.
bool ReplaceLayout(Session&, const std::vector<std::string>& args, std::string& error) {
    if (!NeedBoard(error)) return false;
    GameCtrll& game = *GameCtrll::instance;
    const int count = game.Col() * game.Row();
    if (!Session::WantArgs(args, count, error)) return false;
    std::vector<int> layout;
    for (const std::string& arg : args) {
        auto value = Session::ParseInt(arg, 1, count, error);
        if (!value) return false;
        // Scripts count tiles from 1 and the game counts from 0, so on a board of 3 by 3 the word
        // 9 is passed on as 8.
        layout.push_back(static_cast<int>(*value) - 1);
    }
    // The loop above checks only the range of each value; repeats are left to this call. On a
    // board of 2 by 2, `layout 1 1 3 4` passes the loop and is refused here.
    if (!game.ReplaceLayout(layout)) {
        error = "the values are not each of 1 to " + std::to_string(count) + " once";
        return false;
    }
    return true;
}

// Serves two commands with different numbering: `tap` takes a position from 0, `tile` a value from
// 1. On a board of 3 by 3 they accept 0 to 8 and 1 to 9.
Handler PressBy(bool isCell) {
    return [isCell](Session&, const std::vector<std::string>& args, std::string& error) {
        if (!NeedBoard(error) || !Session::WantArgs(args, 1, error)) return false;
        GameCtrll& game = *GameCtrll::instance;
        const int count = game.Col() * game.Row();
        auto number =
            isCell ? Session::ParseInt(args[0], 0, count - 1, error) : Session::ParseInt(args[0], 1, count, error);
        if (!number) return false;
        const int k = static_cast<int>(*number);
        // A cell is looked up among the children of trsfParentCube and a value in listCube, so
        // `tap 0` takes the first child and `tile 1` takes listCube[0]. Reordering either
        // container would make its command press another tile.
        PressTile(isCell ? *game.trsfParentCube->GetChild(k) : game.listCube[k - 1]->GetNode());
        return true;
    };
}

// Takes a plain function pointer, to which a lambda converts only if it captures nothing; a line
// has to be built from the game it is given or from statics.
Handler Print(std::string (*line)(const GameCtrll&)) {
    return [line](Session& session, const std::vector<std::string>& args, std::string& error) {
        if (!Session::WantArgs(args, 0, error) || !NeedBoard(error)) return false;
        session.Answer(line(*GameCtrll::instance));
        return true;
    };
}

// Adds 1 to a copy, so the board itself is untouched and the print uses the numbering that
// `layout` takes.
std::string BoardLine(const GameCtrll& game) {
    std::vector<int> values = game.GetBoard().PuzzleMap();
    for (int& v : values) v += 1;
    return Join("board", values);
}

std::string StateLine(const GameCtrll& game) {
    std::ostringstream line;
    line << "state isComplete " << game.isComplete << " isBusyMove " << game.isBusyMove << " timeScale "
         << game.GetTime().timeScale << " gameOver " << game.IsGameOverShown();
    return line.str();
}

// The entry of the level in play's own mode: classic and picture levels share their numbers.
std::string BestLine(const GameCtrll& game) {
    GameManager* manager = GameManager::instance;
    // Stays 0 when there is no manager or no entry for the level, so 0 does not prove that a time
    // was recorded.
    int bestTime = 0;
    // A picture level without an entry keeps 0 and does not fall through to the classic entry of
    // the same number. Without a TouchCtrll the level counts as classic.
    if (manager && TouchCtrll::instance && !TouchCtrll::instance->isClassicMode) {
        if (const ChildDataPicture* entry = manager->GetChildDataPicture(game.currentLevel)) bestTime = entry->bestTime;
    } else if (const ChildDataClassic* entry = manager ? manager->GetChildDataClassic(game.currentLevel) : nullptr) {
        bestTime = entry->bestTime;
    }
    return "best " + std::to_string(bestTime);
}

}  // namespace

// The prints, taps and `layout` fail until a board is set up, while `reward` needs no scene and
// can come before `load game`.
void AddBoardCommands(CommandRegistry& registry) {
    registry.Add(
        {"load game", "load game", [](Session& session, const std::vector<std::string>& args, std::string& error) {
             if (!Session::WantArgs(args, 0, error)) return false;
             EnsureGameScene(session);
             return true;
         }});
    registry.Add({"classic", "classic C R", SetUpClassic});
    registry.Add({"layout", "layout V1 ... VN", ReplaceLayout});
    registry.Add({"tap", "tap CELL", PressBy(true)});
    registry.Add({"tile", "tile VALUE", PressBy(false)});
    registry.Add({"print board", "print board", Print(BoardLine)});
    registry.Add({"print moves", "print moves",
                  Print([](const GameCtrll& game) { return "moves " + std::to_string(game.move_count); })});
    registry.Add({"print history", "print history",
                  Print([](const GameCtrll& game) { return "history " + std::to_string(game.pathMoves.size()); })});
    registry.Add({"print time", "print time", Print([](const GameCtrll& game) {
                      return "time " + std::to_string(game.currentSec) + " countdown " +
                             std::to_string(game.currentCountDownSec);
                  })});
    registry.Add({"print state", "print state", Print(StateLine)});
    registry.Add({"print best", "print best", Print(BestLine)});
    registry.Add({"reward", "reward grant|refuse",
                  [](Session& session, const std::vector<std::string>& args, std::string& error) {
                      if (!Session::WantArgs(args, 1, error)) return false;
                      if (args[0] != "grant" && args[0] != "refuse") {
                          error = "expected grant or refuse, got \"" + args[0] + "\"";
                          return false;
                      }
                      // Holds until the next `reward` line, not for one advertisement only.
                      session.mediation.isGrant = args[0] == "grant";
                      return true;
                  }});
    registry.Add({"continue", "continue", PressControl("ButtonContinue")});
    registry.Add({"replay", "replay", PressControl("ButtonReplay")});
    registry.Add({"refresh", "refresh", PressControl("ButtonRefreshLevel")});
    registry.Add({"next", "next", PressControl("ButtonNextLevel")});
    registry.Add({"skip", "skip", PressControl("ButtonSkipLevel")});
}
